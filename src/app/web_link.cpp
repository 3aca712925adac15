/*
 * Turns link text into a local folder's file URL or an http(s) address with a host; anything else
 * gives an empty URL.
 */
#include "app/web_link.h"

#include <QDir>
#include <QFileInfo>

namespace qx {

QUrl WebLinkUrl(const QString &text)
{
    QString address = text.trimmed();
    // Text starting with two slashes or two backslashes is a network share, so it never takes the
    // folder branch.
    const bool share =
        address.startsWith(QLatin1String("//")) || address.startsWith(QLatin1String("\\\\"));
    if (!share && QDir::isAbsolutePath(address) && QFileInfo(address).isDir())
        return QUrl::fromLocalFile(QDir::cleanPath(address) + QLatin1Char('/'));
    if (address.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        address.prepend(QLatin1String("https://"));
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme(); // QUrl keeps schemes in lower case
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty())
        return QUrl();
    return url;
}

} // namespace qx
