#pragma once

#include "engine/widgets/Rect.h"

namespace tuskhold {

struct Branch;
class Painter;

/// A component that works in the `Rect` beside it. An override of `Declare` or `Awake` calls this class's.
class Widget : public Component {
public:
    void Declare(Fields& fields) override;
    void Awake() override;
    void OnDisable() override;

    Rect& Area() const { return *area; }

    /// Changes how its object and all below it are shown.
    virtual void Shape(Branch& /*branch*/) const {}
    virtual void Paint(Painter& /*painter*/) {}

    /// Its rectangle's size changed; or a child came, went, moved in the order or changed its size.
    virtual void OnAreaChanged() {}

    /// Runs once before the next picture, after `RequestLayout`.
    virtual void LayOut() {}

protected:
    /// Does nothing unless it is live.
    void RequestLayout();

private:
    void JoinArea();

    Rect* area = nullptr;
};

} // namespace tuskhold
