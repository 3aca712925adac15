#pragma once
// The address behind the about window's web link. The link text comes from the language file, so
// only web addresses are opened: never a program, a script or a local file.
#include <QString>
#include <QUrl>

namespace qx {

// An http or https address with a host; a text beginning "www." gets "https://" in front. Anything
// else gives an empty (invalid) URL.
QUrl WebLinkUrl(const QString &text);

} // namespace qx
