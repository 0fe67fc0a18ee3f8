#pragma once
#include <string>

namespace zenkora {

// The room editor's captions and messages.
struct RoomEditorTexts {
    std::string oyna;           // window caption and caption strip
    std::string qushish;        // caption strip in add mode
    std::string xossalari;      // caption strip in change mode
    std::string nomiYorligi, joySoniYorligi, binoYorligi;
    std::string ruyxatIzohi;    // the list button's hint
    std::string nomiBush;       // blank name
    std::string nomiBushTugma;  // that message's button
    std::string takrorOldi, takrorKeyin;  // around a duplicate name
    std::string tuldi;          // 150 rooms
};

RoomEditorTexts roomEditorTextsUz();
RoomEditorTexts roomEditorTextsRu();

}  // namespace zenkora
