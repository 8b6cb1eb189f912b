#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "foundation/core/Common.h"

#include <string>

namespace tuskhold {

class Button;
class Image;

/// One war's flag on the map. It shows only while that war is on offer or running; the tint of its region, which lies
/// outside its own object, always does.
class ElementMap : public Component {
public:
    void Declare(Fields& fields) override;
    void Awake() override;

    void SetData(std::string_view warID);
    void Refresh();

private:
    void ShowAs(std::string_view flag, const Color& tint, bool isShown);
    void DoShowMap() const;

    Button* buttonShow = nullptr;
    Image* imageFlag = nullptr;
    Image* imageMap = nullptr;
    Color colorFinish = Common::HexToColor("CA020088");
    Color colorWar = Common::HexToColor("FD591A88");
    Color colorOn = Common::HexToColor("E0D3D388");
    Color colorHide = Color::Clear();
    std::string id;
};

} // namespace tuskhold
