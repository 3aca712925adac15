// Loading the language file and applying it to all sixteen windows, as a language choice does.
#include "bench_support.h"
#include "support/language_fixture.h"

#include "app/language_lists.h"
#include "app/language_source.h"
#include "app/language_texts.h"

#include <QFile>

#include <random>

namespace {

void LoadAlternating(benchmark::State &state, const QByteArray &stored)
{
    qxbench::TBenchWindows setup;
    QFile file(setup.State.InProgramFolder(QStringLiteral("QX4718R.QXx")));
    if (stored.isEmpty() || !file.open(QIODevice::WriteOnly) ||
        file.write(stored) != stored.size()) {
        state.SkipWithError("no language file");
        return;
    }
    file.close();
    setup.OpenWithPedalRecord();
    int language = 1;
    for (auto _ : state) {
        setup.State.Language = language;
        qx::LoadLanguageTexts(*setup.Windows);
        language = 3 - language; // Czech and Slovak by turns, so every text changes
    }
}

// A file with every entry of every list.
void BM_LoadLanguageTextsFixture(benchmark::State &state)
{
    LoadAlternating(state,
                    qxtest::StoredLanguageFile(qxtest::FixtureSource(qxtest::FixtureSections())));
}
BENCHMARK(BM_LoadLanguageTextsFixture)->Unit(benchmark::kMillisecond);

// The file the build puts into the program folder.
void BM_LoadLanguageTextsDelivered(benchmark::State &state)
{
    QFile file(QStringLiteral(QX_LANGUAGE_FILE));
    LoadAlternating(state, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
}
BENCHMARK(BM_LoadLanguageTextsDelivered)->Unit(benchmark::kMillisecond);

// Reading the lists alone, without windows: the part of a load that grows with the file's entries
// and copies between controls.
void BM_LanguageTextsFromFile(benchmark::State &state)
{
    const QByteArray stored =
        qxtest::StoredLanguageFile(qxtest::FixtureSource(qxtest::FixtureSections()));
    const QString current = QStringLiteral("Shown");
    const qx::TCurrentText shown = [&current](const qx::TTextTarget &) { return current; };
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::LanguageTextsFromFile(stored, 1, true, shown));
}
BENCHMARK(BM_LanguageTextsFromFile)->Unit(benchmark::kMicrosecond);

// Checking a source, as qx4718r-lang check does: one with every entry of every list, and 64 KB
// of random bytes, which is a fault on nearly every character.
void BM_CheckLanguageSource(benchmark::State &state)
{
    const QString source = qxtest::FixtureSource(qxtest::FixtureSections());
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::CheckLanguageSource(source));
}
BENCHMARK(BM_CheckLanguageSource)->Unit(benchmark::kMicrosecond);

void BM_CheckLanguageSourceRandomBytes(benchmark::State &state)
{
    std::mt19937 random(18);
    QByteArray bytes(64 * 1024, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = static_cast<char>(random());
    const QString source = QString::fromUtf8(bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(qx::CheckLanguageSource(source));
}
BENCHMARK(BM_CheckLanguageSourceRandomBytes)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return qxbench::RunUnderQt(argc, argv);
}
