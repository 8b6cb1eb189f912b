#pragma once

#include "engine/widgets/Align.h"
#include "engine/widgets/Widget.h"

namespace tuskhold {

/// Places its object's active children one after another, at their own sizes.
class Stack : public Widget {
public:
    void Declare(Fields& fields) override;
    void OnEnable() override { RequestLayout(); }
    void OnAreaChanged() override { RequestLayout(); }
    void LayOut() override;

protected:
    Stack(int mainAxis, eAlign defaultAlign) : axis(mainAxis), align(defaultAlign) {}

private:
    std::vector<Rect*> Items() const;
    float LengthOf(const std::vector<Rect*>& items) const;

    int axis;
    eAlign align;
    Vec4 padding{0};
    float spacing = 0;
    bool hugs = false;
    bool stretches = false;
};

/// From left to right.
class Row : public Stack {
public:
    Row() : Stack(0, eAlign::Center) {}
};

/// From the top down.
class Column : public Stack {
public:
    Column() : Stack(1, eAlign::Top) {}
};

} // namespace tuskhold
