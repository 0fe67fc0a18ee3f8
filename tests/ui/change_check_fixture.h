#pragma once
// What the checks of the list editors' OK share: the example and a built full-capacity
// school as schools and as document bytes, and an answer to the change confirmation that
// keeps what it showed.
#include <QPlainTextEdit>

#include "document_fixture.h"
#include "engine/builder/timetable_builder.h"
#include "engine/document/document_reader.h"
#include "engine/samples/school_generator.h"
#include "ui/lists/change_confirmation.h"

namespace zenkora::fixture {

inline const QString namunaYuli = QStringLiteral(ZENKORA_SOURCE_DIR "/examples/maktab.kvt");

// The school a document's bytes hold, read as the edition reads it (an empty school when
// they hold none, which the byte comparisons then show).
inline School hujjatdanMaktab(Edition ed, const QByteArray& b) {
    ReadResult r = jadvalniOqish(std::string_view(b.constData(), static_cast<std::size_t>(b.size())), ed,
                                 SanaFormati{"dd.MM.yyyy"});
    return r.school ? *r.school : School(ed);
}

inline School namuna(Edition ed) { return hujjatdanMaktab(ed, baytlar(namunaYuli)); }

// The document the program writes for school `s`.
inline QByteArray hujjatBaytlari(const School& s) {
    QTemporaryDir dir;
    const QString path = dir.filePath("m.kvt");
    return hujjatYoz(s, path) ? baytlar(path) : QByteArray();
}

// The full-capacity school with the timetable its tool builds, unchanged since.
inline School qurilganToliqMaktab(Edition ed) {
    School s = makeFullCapacitySchool(ed, 1);
    TimetableBuilder b(s, PenaltyWeights{}, BuilderParams::fromSchool(s), std::make_unique<SeededRandom>(1));
    b.construct();
    b.commit();
    s.uzgardi = 0;
    return s;
}

// Answers each change confirmation with "Ok", as Enter on its focused button would, and
// keeps what the last one showed: the class line, the reason line and the list.
struct Tasdiq {
    Tasdiq() {
        timer_ = whenModal<ChangeConfirmationWindow>([this](ChangeConfirmationWindow* w) {
            ++marta;
            auto shown = [w](const char* name) {
                QLabel* l = named<QLabel>(w, name);
                return l->isVisibleTo(w) ? l->text() : QString();
            };
            sinf = shown("Label1");
            sabab = shown("Label2");
            ruyxat = named<QPlainTextEdit>(w, "Memo1")->toPlainText();
            named<QPushButton>(w, "Button1")->click();
        });
    }
    ~Tasdiq() {
        if (timer_) timer_->deleteLater();
    }
    bool soralgan() const { return marta > 0; }
    int marta = 0;
    QString sinf, sabab, ruyxat;
    QPointer<QTimer> timer_;
};

// The program on a copy of a document, saved again whenever the check asks.
struct SaqlanadiganNusxa : DasturNusxada {
    using DasturNusxada::DasturNusxada;
    QByteArray save() {
        d.school.uzgardi = 1;  // saved even where nothing counted as a change
        named<QAction>(&d.mainWindow, "Saqlash1")->trigger();
        return baytlar(path);
    }
};

}  // namespace zenkora::fixture
