#pragma once
// The text sets of the two editions. Every caption, message, hint and stored word
// comes from here; each subsystem keeps its texts in a struct of its own.
#include <array>
#include <cstddef>
#include <string>

#include "texts/builder_texts.h"
#include "texts/change_confirmation_texts.h"
#include "texts/document_texts.h"
#include "texts/editing_texts.h"
#include "texts/grid_texts.h"
#include "texts/lesson_editor_texts.h"
#include "texts/list_entry_texts.h"
#include "texts/lists_texts.h"
#include "texts/load_page_texts.h"
#include "texts/load_texts.h"
#include "texts/load_wizards_texts.h"
#include "texts/reports_texts.h"
#include "texts/room_editor_texts.h"
#include "texts/settings_texts.h"
#include "texts/shell_texts.h"
#include "texts/substitutions_texts.h"
#include "texts/teacher_editor_texts.h"

namespace zenkora {

enum class Edition { uz, ru };

// Words stored in the document and compared by code.
struct StoredWords {
    std::string chiziq;    // "-"
    std::string ha;        // pairing rule: double lesson
    std::string yuq;       // pairing rule: at most once a day
    std::string agar;      // pairing rule: a repeat only right after itself
    std::string birinchi;  // position: first lesson of the day
    std::string oxirgi;    // position: last lesson of the day
    std::string vakant;    // the vacancy teacher
    std::string erkak;     // pupil genders (the same in both editions)
    std::string ayol;
    // Teacher genders as the teacher editor stores them; it shows them in the words of
    // teacherEditor.jinslar ("Женской" is shown as "Женский").
    std::string ustozErkak;
    std::string ustozAyol;
};

struct Texts {
    Edition edition;
    StoredWords words;
    std::array<std::string, 8> kunnomlari;       // 1..7
    std::array<std::string, 8> qisqakunnomlari;  // 1..7, each with a leading space
    std::size_t kunnomiSigimi;                   // capacity of a day name in characters
    ShellTexts shell;
    DocumentTexts document;
    GridTexts grid;
    EditingTexts editing;
    BuilderTexts builder;
    SettingsTexts settings;
    ListsTexts lists;
    LoadTexts load;
    SubstitutionsTexts substitutions;
    ReportsTexts reports;
    LessonEditorTexts lessonEditor;
    TeacherEditorTexts teacherEditor;
    ChangeConfirmationTexts changeConfirmation;
    RoomEditorTexts roomEditor;
    ListEntryTexts listEntry;
    LoadPageTexts loadPage;
    LoadWizardsTexts loadWizards;
};

const Texts& texts(Edition edition);

}  // namespace zenkora
