#include "ui/widgets/document_text_rule.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolTip>

#include "engine/document/document_format.h"
#include "engine/document/document_text_rule.h"
#include "texts/document_texts.h"

namespace zenkora {

HujjatMatniQoidasi::HujjatMatniQoidasi(const DocumentTexts& t, QWidget* field)
    : QValidator(field), t_(t), field_(field) {}

QValidator::State HujjatMatniQoidasi::validate(QString& input, int& pos) const {
    const HujjatMatni r = hujjatMatniga(input.toStdString());
    const QString kept = QString::fromStdString(r.matn);
    if (kept != input) {
        // The cursor stays behind what was typed, less what was left out.
        pos = std::clamp<int>(pos - static_cast<int>(input.size() - kept.size()), 0, static_cast<int>(kept.size()));
        input = kept;
    }
    if (!r.radEtilgan.empty() && field_) {
        const QString message = QString::fromStdString(xabarTuzish(t_.belgiSigmaydi, r.radEtilgan));
        QToolTip::showText(field_->mapToGlobal(QPoint(0, field_->height())), message, field_);
    }
    return Acceptable;
}

void hujjatMatniQoidasi(QLineEdit* field, const DocumentTexts& t, int sigim) {
    if (!field) return;
    field->setValidator(new HujjatMatniQoidasi(t, field));
    if (sigim > 0) field->setMaxLength(sigim);
}

void hujjatMatniQoidasi(QComboBox* field, const DocumentTexts& t, int sigim) {
    if (!field || !field->isEditable()) return;
    field->setValidator(new HujjatMatniQoidasi(t, field));
    if (sigim > 0) field->lineEdit()->setMaxLength(sigim);
}

HujjatMatniDelegati::HujjatMatniDelegati(const DocumentTexts& t, QObject* parent, int sigim)
    : QStyledItemDelegate(parent), t_(t), sigim_(sigim) {}

QWidget* HujjatMatniDelegati::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    hujjatMatniQoidasi(qobject_cast<QLineEdit*>(editor), t_, sigim_);
    return editor;
}

}  // namespace zenkora
