#pragma once
#include <QMainWindow>

#include "engine/shell/school.h"

namespace zenkora {

// The main working window: the frame of the four pages.
class TForm2 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm2(School& school, QWidget* parent = nullptr);

    School& school() { return school_; }
    // Caption: the document's name followed by the program's caption suffix.
    void sarlavhaniYangilash();

private:
    School& school_;
};

}  // namespace zenkora
