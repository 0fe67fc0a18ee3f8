#pragma once
#include <QLocale>

#include "texts/texts.h"

class QTranslator;

namespace zenkora {

// Qt's own dialogs (file, font, colour, the line edits' menus) speak the edition's
// language: Russian from the system's Qt translations with our supplement for the few
// texts they leave in English, Uzbek from our own; ours are built into the program. Call
// once, after the application object is made. Returns the translator installed (owned by
// the application; deleting it removes all that was installed), or null when there was
// none to load.
QTranslator* installQtTranslations(Edition edition);

// The edition's locale: Uzbek in Latin letters, or Russian.
QLocale editionLocale(bool russian);

// What Qt writes by the locale, such as the file dialog's dates, is written in the
// edition's language (Uzbek in Latin letters, Russian) whatever the system's locale.
// The document is written by the engine and does not depend on it.
void useEditionLocale(Edition edition);

}  // namespace zenkora
