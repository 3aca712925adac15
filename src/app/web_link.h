#pragma once
// The address behind the about window's link. The link text comes from the language file, so
// only web addresses and local folders (the documentation's) are opened: never a program, a
// script or a file.
#include <QString>
#include <QUrl>

namespace qx {

// An http or https address with a host; a text beginning "www." gets "https://" in front. An
// absolute path of an existing local folder (not on a network share) gives its file URL.
// Anything else gives an empty (invalid) URL.
QUrl WebLinkUrl(const QString &text);

} // namespace qx
