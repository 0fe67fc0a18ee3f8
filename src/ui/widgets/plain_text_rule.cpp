#include "ui/widgets/plain_text_rule.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QToolTip>

#include "engine/document/document_format.h"
#include "engine/document/document_text_rule.h"
#include "texts/document_texts.h"

namespace zenkora {

void kupQatorliMatnQoidasi(QPlainTextEdit* field, const DocumentTexts& t, int sigim) {
    if (!field) return;
    QObject::connect(field, &QPlainTextEdit::textChanged, field, [field, &t, sigim] {
        const QString matn = field->toPlainText();
        const HujjatMatni r = hujjatMatniga(matn.toStdString());
        QString kept = QString::fromStdString(r.matn);
        if (sigim > 0 && kept.size() > sigim) kept.truncate(sigim);
        if (kept == matn) return;
        // The cursor stays behind what was typed, less what was left out.
        const int pos = std::clamp<int>(field->textCursor().position() - static_cast<int>(matn.size() - kept.size()), 0,
                                        static_cast<int>(kept.size()));
        field->setPlainText(kept);  // runs this again, which then finds nothing to change
        QTextCursor c = field->textCursor();
        c.setPosition(pos);
        field->setTextCursor(c);
        if (!r.radEtilgan.empty()) {
            const QString message = QString::fromStdString(xabarTuzish(t.belgiSigmaydi, r.radEtilgan));
            QToolTip::showText(field->mapToGlobal(QPoint(0, field->height())), message, field);
        }
    });
}

}  // namespace zenkora
