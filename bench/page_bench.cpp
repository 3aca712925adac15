// The printed page of a pedal force record: the preview picture and the bitmap file (layout,
// painting, 4-bit file), and a 600-dpi A4 PDF page as "Print all" paints it on a printer.
#include "bench_support.h"

#include "display/page_render.h"
#include "measure/archive_file.h"

#include <memory>

namespace {

// Reads the pedal force record once and gathers the texts a page needs, so each benchmark below
// times only the page's building and rendering.
struct TPageBench {
    std::unique_ptr<qx::TMeasurementSet> Set = std::make_unique<qx::TMeasurementSet>();
    qx::TPageTexts Texts;

    TPageBench()
    {
        const QString path = qxbench::PedalRecord();
        const qx::TArchiveContent content = qx::ReadArchiveContent(path);
        qx::FillFromArchive(*Set, content, path);
        // The current record is evaluated at the 870 x 400 design size before any page scene is
        // built from it.
        qx::EvaluateForDraw(Set->Current(), 870, 400);
        // Header lines are set only when the archive yields setup lines; otherwise they keep their
        // defaults.
        if (const auto lines = qx::SetupLinesFromArchive(content))
            Texts.HeaderLines = *lines;
        // The captions come from a local program state with default texts, copying its first
        // PageCaptionCount entries.
        qx::TProgramState state;
        qx::SetDefaultProgramTexts(state);
        for (int i = 0; i < qx::PageCaptionCount; ++i)
            Texts.Captions[std::size_t(i)] = state.ProgramTexts[std::size_t(i)];
        Texts.ViewSlope = true;
    }
    qx::TMeasurement &Record() { return Set->Current(); }
};

void BM_PreviewImage(benchmark::State &bench)
{
    TPageBench page;
    const qx::TPageGeometry geometry = qx::PageGeometry(qx::PageScale(qx::pmPreview));
    for (auto _ : bench) {
        QImage image = qx::RenderPageImage(qx::BuildPageScene(page.Record(), geometry, page.Texts));
        // Passing the pixels to DoNotOptimize keeps the render from being dropped as unused.
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PreviewImage)->Unit(benchmark::kMillisecond);

void BM_BitmapFile(benchmark::State &bench)
{
    TPageBench page;
    const qx::TPageGeometry geometry = qx::PageGeometry(qx::PageScale(qx::pmBitmap));
    for (auto _ : bench) {
        const QByteArray file = qx::PageBitmapFile(
            qx::RenderPageImage(qx::BuildPageScene(page.Record(), geometry, page.Texts)));
        benchmark::DoNotOptimize(file.constData());
    }
}
BENCHMARK(BM_BitmapFile)->Unit(benchmark::kMillisecond);

void BM_PdfPage600Dpi(benchmark::State &bench)
{
    TPageBench page;
    // Holds the size of the last iteration's PDF, reported as the pdf_bytes counter after the
    // loop.
    std::size_t bytes = 0;
    for (auto _ : bench) {
        const QByteArray pdf = qx::PagePdf(page.Record(), page.Texts, 600);
        bytes = std::size_t(pdf.size());
        benchmark::DoNotOptimize(pdf.constData());
    }
    bench.counters["pdf_bytes"] = double(bytes);
}
BENCHMARK(BM_PdfPage600Dpi)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return qxbench::RunUnderQt(argc, argv);
}
