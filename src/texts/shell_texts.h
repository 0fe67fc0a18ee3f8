#pragma once
#include <string>

namespace zenkora {

struct ShellTexts {
    std::string dasturNomi;       // the application title
    std::string yangiHujjatNomi;  // name of the untitled document
    std::string sarlavhaQushimchasi;  // appended to the document name in the main window's caption
};

ShellTexts shellTextsUz();
ShellTexts shellTextsRu();

}  // namespace zenkora
