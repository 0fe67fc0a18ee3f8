#include "ui/widgets/user_edits.h"

#include <QComboBox>

#include "ui/widgets/stored_values.h"

namespace zenkora {

void UserEdits::watch(StoredNumberBox* box) {
    connect(box, &StoredNumberBox::typedInto, this, [this, box] { mark(box); });
    connect(box, &QSpinBox::valueChanged, this, [this, box] {
        if (programSets_ == 0) mark(box);
    });
}

void UserEdits::watch(QComboBox* box) {
    connect(box, &QComboBox::activated, this, [this, box] { mark(box); });
}

void UserEdits::mark(const QObject* field) { edited_.insert(field); }

}  // namespace zenkora
