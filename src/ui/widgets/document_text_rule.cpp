#include "ui/widgets/document_text_rule.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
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

void hujjatMatniQoidasi(QPlainTextEdit* field, const DocumentTexts& t) {
    if (!field) return;
    QObject::connect(field, &QPlainTextEdit::textChanged, field, [field, &t] {
        const QString matn = field->toPlainText();
        QStringList qatorlar = matn.split('\n');
        std::string radEtilgan;
        for (QString& qator : qatorlar) {
            const HujjatMatni r = hujjatMatniga(qator.toStdString());
            if (radEtilgan.empty()) radEtilgan = r.radEtilgan;
            qator = QString::fromStdString(r.matn);
        }
        const QString kept = qatorlar.join('\n');
        if (kept == matn) return;
        // The cursor stays behind what was typed, less what was left out.
        const int pos = std::clamp<int>(field->textCursor().position() - static_cast<int>(matn.size() - kept.size()), 0,
                                        static_cast<int>(kept.size()));
        {
            const QSignalBlocker quiet(field);
            field->setPlainText(kept);
        }
        QTextCursor c = field->textCursor();
        c.setPosition(pos);
        field->setTextCursor(c);
        if (!radEtilgan.empty())
            QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())),
                               QString::fromStdString(xabarTuzish(t.belgiSigmaydi, radEtilgan)), field);
    });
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
