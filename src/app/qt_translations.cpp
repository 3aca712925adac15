#include "app/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace qx {
namespace {

// Some catalogues (Slovak) still file the standard buttons under the dialog button box, where Qt 6
// looks them up under the platform theme: such texts are taken from the older place.
class TQtCatalogue : public QTranslator {
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        if (text.isEmpty() && qstrcmp(context, "QPlatformTheme") == 0)
            text = QTranslator::translate("QDialogButtonBox", sourceText, disambiguation, n);
        return text;
    }
};

} // namespace

bool UseQtTranslations(int language, const QString &programFolder)
{
    static std::unique_ptr<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed.get());
        installed.reset();
    }
    const char *code = language == 1 ? "cs" : language == 2 ? "sk" : nullptr;
    if (!code)
        return true;
    auto translator = std::make_unique<TQtCatalogue>();
    const QString name = QStringLiteral("qtbase_") + QLatin1String(code);
    if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        !translator->load(name, programFolder + QStringLiteral("translations")))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}

} // namespace qx
