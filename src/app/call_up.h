#pragma once
// A window called up by its button or menu item comes to the user: shown, restored when it was
// minimised, in front of the other windows and active.
class QWidget;

namespace qx {

void CallUp(QWidget &window);

} // namespace qx
