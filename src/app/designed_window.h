#pragma once
// A window built from its Designer form; windows with behaviour of their own derive from it.
#include <QMainWindow>
#include <QWidget>

namespace qx {

template <class UiForm, class Base = QWidget>
class TDesignedWindow : public Base {
public:
    explicit TDesignedWindow(QWidget *parent = nullptr) : Base(parent) { ui.setupUi(this); }
    UiForm ui;
};

} // namespace qx
