#include "ui/widgets/plain_text_rule.h"

#include <QPlainTextEdit>
#include <QVariant>
#include <QTextCursor>
#include <algorithm>
#include <memory>

#include "engine/document/document_text_rule.h"
#include "ui/widgets/document_text_rule.h"
#include "ui/widgets/letter_refusal.h"

namespace zenkora {

namespace {
constexpr char capacityName[] = "zenkoraMemoCapacity";
}  // namespace

int memoCapacity(const QPlainTextEdit* field) { return field->property(capacityName).toInt(); }

void setMemoCapacity(QPlainTextEdit* field, int sigim) { field->setProperty(capacityName, sigim); }

void kupQatorliMatnQoidasi(QPlainTextEdit* field, const DocumentTexts& t, int sigim) {
    if (!field) return;
    setMemoCapacity(field, sigim);
    typedKeysRule(field, t);
    // What gets past the keys (a paste, a drop) is mended after the change.
    auto oldingi = std::make_shared<QString>(field->toPlainText());
    QObject::connect(field, &QPlainTextEdit::textChanged, field, [field, &t, oldingi] {
        const int sigim = memoCapacity(field);
        const QString matn = field->toPlainText();
        const HujjatMatni r = hujjatMatniga(matn.toStdString());
        // A paste holding a character the document cannot hold is refused whole.
        const bool quyish = !r.radEtilgan.empty() && qushilganQism(*oldingi, matn).toUcs4().size() > 1;
        QString kept = quyish ? *oldingi : QString::fromStdString(r.matn);
        if (sigim > 0 && kept.size() > sigim) kept.truncate(sigim);
        *oldingi = kept;
        if (kept == matn) return;
        // The cursor stays behind what was typed, less what was left out; after a refused
        // paste, where the paste began.
        int pos = field->textCursor().position() - static_cast<int>(matn.size() - kept.size());
        if (quyish) {
            pos = 0;
            while (pos < kept.size() && pos < matn.size() && kept[pos] == matn[pos]) ++pos;
        }
        pos = std::clamp<int>(pos, 0, static_cast<int>(kept.size()));
        field->setPlainText(kept);  // runs this again, which then finds nothing to change
        QTextCursor c = field->textCursor();
        c.setPosition(pos);
        field->setTextCursor(c);
        if (quyish)
            pasteRefused(field, t, r.radEtilgan);
        else if (!r.radEtilgan.empty())
            typedLetterRefused(field, t, r.radEtilgan);
    });
}

}  // namespace zenkora
