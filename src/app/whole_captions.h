#pragma once
// Tool-bar buttons may be squeezed below their natural width when the window is narrow; their
// captions must still show whole in every language.
class QWidget;

namespace qx {

// Every push button of `window` with a minimum width of its own gets at least the width its
// caption needs (never less than that minimum of the design).
void KeepCaptionsWhole(QWidget &window);

} // namespace qx
