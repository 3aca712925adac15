#include "app/web_link.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qx;

namespace {

TEST(WebLink, WebAddressesOpen)
{
    const struct {
        const char *text, *url;
    } cases[] = {
        {"https://www.example.com", "https://www.example.com"},
        {"http://example.com/a?b=1", "http://example.com/a?b=1"},
        {"www.example.com", "https://www.example.com"},
        {"WWW.Example.com/kontakt", "https://www.example.com/kontakt"},
        {"  HTTPS://www.example.com  ", "https://www.example.com"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WebLinkUrl(QString::fromUtf8(c.text)).toString(), QLatin1String(c.url)) << c.text;
}

// The documentation's folder of an installation opens in the file manager.
TEST(WebLink, ALocalFolderOpens)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    EXPECT_EQ(WebLinkUrl(folder.path()), QUrl::fromLocalFile(folder.path() + QLatin1Char('/')));
    EXPECT_EQ(WebLinkUrl(folder.path() + QStringLiteral("/")).toLocalFile(),
              folder.path() + QLatin1Char('/'));
    EXPECT_FALSE(WebLinkUrl(folder.path() + QStringLiteral("/missing")).isValid());
}

TEST(WebLink, NothingElseIsOpened)
{
    const char *const texts[] = {
        "",
        "calc.exe",
        "C:\\Windows\\System32\\cmd.exe",
        "cmd /c del *.*",
        "/usr/bin/xterm",
        "//server/share/",
        "usr/share",
        "file:///etc/passwd",
        "file://server/share/run.bat",
        "\\\\server\\share\\run.exe",
        "javascript:alert(1)",
        "mailto:info@example.com",
        "ftp://example.com",
        "https://",
        "http:example.com",
        "example.com",
        "www",
    };
    for (const char *text : texts)
        EXPECT_FALSE(WebLinkUrl(QString::fromUtf8(text)).isValid()) << text;
}

} // namespace
