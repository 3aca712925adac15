/*
 * Finds the text a window is designed with by reading the window's .ui form from the resources and
 * taking the string of a chosen property of one object. DesignText maps each kind of text target
 * to the object to search and the property names that count; cell targets have no design text. A
 * missing form or object gives no value, while an object found without the property gives an empty
 * text.
 */
#include "design_texts.h"

#include <QFile>
#include <QXmlStreamReader>

namespace qxcli {
namespace {

// The <string> of a property of the named widget or action (or of the form itself when the name
// is empty); radio-group items are the group's buttons "<Group>_<N>".
std::optional<QString> FormProperty(const QString &window, const QString &object,
                                    const QStringList &properties)
{
    // The form is the resource named after the window in lower case. When it cannot be opened, no
    // value is returned.
    QFile file(QStringLiteral(":/forms/") + window.toLower() + QStringLiteral(".ui"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QXmlStreamReader xml(&file);
    // depth counts the open elements. objectDepth holds the depth of the matched object, and stays
    // -1 until it is found.
    int depth = 0;
    int objectDepth = -1;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            // Closing the object's element without meeting the property means the control exists
            // but shows nothing, so the result is empty rather than absent.
            if (--depth < objectDepth)
                return QString(); // the object without that property shows no text
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        const QStringView name = xml.name();
        // With an empty object name, the element at depth 2 is taken: the form's top widget,
        // directly under <ui>.
        if (objectDepth < 0 &&
            (name == QLatin1String("widget") || name == QLatin1String("action")) &&
            (object.isEmpty() ? depth == 2 : xml.attributes().value("name") == object)) {
            objectDepth = depth;
        } else if (objectDepth > 0 && depth == objectDepth + 1 &&
                   name == QLatin1String("property") &&
                   properties.contains(xml.attributes().value("name").toString())) {
            // Skips ahead to the <string> inside the property, and readElementText returns its
            // content.
            while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::StartElement &&
                                     xml.name() == QLatin1String("string")))
                ;
            return xml.readElementText();
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> DesignText(const qx::TTextTarget &target)
{
    switch (target.Property) {
    case qx::TTextProperty::Caption:
        return FormProperty(target.Window, target.Control,
                            {QStringLiteral("text"), QStringLiteral("title")});
    case qx::TTextProperty::Hint:
        return FormProperty(target.Window, target.Control, {QStringLiteral("toolTip")});
    case qx::TTextProperty::Item:
        // Item N of a radio group is the button named Group_N; for example, row 2 of group "Mode"
        // is looked up as "Mode_2".
        return FormProperty(target.Window, target.Control + QStringLiteral("_%1").arg(target.Row),
                            {QStringLiteral("text")});
    case qx::TTextProperty::Title:
        // The title is read from the top widget's windowTitle, whatever control the target names.
        return FormProperty(target.Window, QString(), {QStringLiteral("windowTitle")});
    case qx::TTextProperty::Cell:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace qxcli
