#include "ui/widgets/document_text_rule.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <memory>

#include "engine/document/document_text_rule.h"
#include "ui/widgets/letter_refusal.h"

namespace zenkora {

namespace {

// Code points, so that one typed letter outside the Basic Multilingual Plane counts as one.
int belgilar(const QString& s) { return static_cast<int>(s.toUcs4().size()); }

}  // namespace

QString qushilganQism(const QString& eski, const QString& yangi) {
    const qsizetype n = std::min(eski.size(), yangi.size());
    qsizetype boshi = 0;
    while (boshi < n && eski[boshi] == yangi[boshi]) ++boshi;
    qsizetype oxiri = 0;
    while (oxiri < n - boshi && eski[eski.size() - 1 - oxiri] == yangi[yangi.size() - 1 - oxiri]) ++oxiri;
    return yangi.mid(boshi, yangi.size() - boshi - oxiri);
}

HujjatMatniQoidasi::HujjatMatniQoidasi(const DocumentTexts& t, QWidget* field)
    : QValidator(field), t_(t), field_(field) {
    QLineEdit* line = qobject_cast<QLineEdit*>(field);
    if (auto* combo = qobject_cast<QComboBox*>(field)) line = combo->lineEdit();
    if (!line) return;
    // The line edit has already changed its text when it asks; what it held before is kept here.
    oldingi_ = line->text();
    connect(line, &QLineEdit::textChanged, this, [this](const QString& matn) { oldingi_ = matn; });
}

QValidator::State HujjatMatniQoidasi::validate(QString& input, int& pos) const {
    const HujjatMatni r = hujjatMatniga(input.toStdString());
    if (!r.radEtilgan.empty() && belgilar(qushilganQism(oldingi_, input)) > 1) {
        if (field_) pasteRefused(field_, t_, r.radEtilgan);
        return Invalid;
    }
    const QString kept = QString::fromStdString(r.matn);
    if (kept != input) {
        // The cursor stays behind what was typed, less what was left out.
        pos = std::clamp<int>(pos - static_cast<int>(input.size() - kept.size()), 0, static_cast<int>(kept.size()));
        input = kept;
    }
    if (!r.radEtilgan.empty() && field_) typedLetterRefused(field_, t_, r.radEtilgan);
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
    auto oldingi = std::make_shared<QString>(field->toPlainText());
    QObject::connect(field, &QPlainTextEdit::textChanged, field, [field, &t, oldingi] {
        const QString matn = field->toPlainText();
        QStringList qatorlar = matn.split('\n');
        std::string radEtilgan;
        for (QString& qator : qatorlar) {
            const HujjatMatni r = hujjatMatniga(qator.toStdString());
            if (radEtilgan.empty()) radEtilgan = r.radEtilgan;
            qator = QString::fromStdString(r.matn);
        }
        const bool quyish = !radEtilgan.empty() && belgilar(qushilganQism(*oldingi, matn)) > 1;
        const QString kept = quyish ? *oldingi : qatorlar.join('\n');
        if (kept == matn) {
            *oldingi = matn;
            return;
        }
        // The cursor stays behind what was typed, less what was left out; after a refused
        // paste, where the paste began.
        int pos = field->textCursor().position() - static_cast<int>(matn.size() - kept.size());
        if (quyish) {
            pos = 0;
            while (pos < kept.size() && pos < matn.size() && kept[pos] == matn[pos]) ++pos;
        }
        *oldingi = kept;
        {
            const QSignalBlocker quiet(field);
            field->setPlainText(kept);
        }
        QTextCursor c = field->textCursor();
        c.setPosition(std::clamp<int>(pos, 0, static_cast<int>(kept.size())));
        field->setTextCursor(c);
        if (quyish)
            pasteRefused(field, t, radEtilgan);
        else if (!radEtilgan.empty())
            typedLetterRefused(field, t, radEtilgan);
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
