#include "ui/widgets/stored_text.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVariant>
#include <algorithm>

#include "ui/widgets/plain_text_rule.h"
#include "ui/widgets/qt_text.h"

namespace zenkora {

namespace {

// Kept on the field itself, so that every editor uses these alike without members of its own.
constexpr char ownCapacityName[] = "zenkoraOwnCapacity";
constexpr char storedName[] = "zenkoraStoredText";
constexpr char shownName[] = "zenkoraShownText";

// The capacity the field was made with, before any record raised it.
int ownCapacity(QObject* field, int now) {
    const QVariant own = field->property(ownCapacityName);
    if (own.isValid()) return own.toInt();
    field->setProperty(ownCapacityName, now);
    return now;
}

int length(const QString& text) { return static_cast<int>(text.size()); }

void remember(QObject* field, const std::string& stored, const QString& shown) {
    field->setProperty(storedName, QByteArray::fromStdString(stored));
    field->setProperty(shownName, shown);
}

void forget(QObject* field) {
    field->setProperty(storedName, QVariant());
    field->setProperty(shownName, QVariant());
}

std::string kept(const QObject* field, const QString& now) {
    const QVariant shown = field->property(shownName);
    if (shown.isValid() && shown.toString() == now) return field->property(storedName).toByteArray().toStdString();
    return s(now);
}

}  // namespace

void showStoredText(QLineEdit* field, const std::string& stored) {
    const QString whole = q(stored);
    field->setMaxLength(std::max(ownCapacity(field, field->maxLength()), length(whole)));
    field->setText(whole);
    remember(field, stored, field->text());
}

void showStoredText(QPlainTextEdit* field, const std::string& stored) {
    const QString whole = q(stored);
    const int own = ownCapacity(field, memoCapacity(field));
    setMemoCapacity(field, own > 0 ? std::max(own, length(whole)) : 0);
    field->setPlainText(whole);
    remember(field, stored, field->toPlainText());
}

std::string storedText(const QLineEdit* field) { return kept(field, field->text()); }

std::string storedText(const QPlainTextEdit* field) { return kept(field, field->toPlainText()); }

void forgetStoredText(QLineEdit* field) {
    forget(field);
    field->setMaxLength(ownCapacity(field, field->maxLength()));
}

void clearStoredText(QLineEdit* field) {
    field->clear();
    forgetStoredText(field);
}

void clearStoredText(QPlainTextEdit* field) {
    forget(field);
    field->clear();
    setMemoCapacity(field, ownCapacity(field, memoCapacity(field)));
}

}  // namespace zenkora
