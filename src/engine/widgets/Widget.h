#pragma once

#include "engine/widgets/Rect.h"

namespace tuskhold {

struct Branch;
class DrawList;

/// A component that works in the `Rect` beside it. An override of `Declare` or `Awake` calls this class's.
class Widget : public Component {
public:
    void Declare(Fields& fields) override;
    void Awake() override;
    void OnDisable() override;

    Rect& Area() const { return *area; }

    /// Changes how its object and all below it are shown.
    virtual void Shape(Branch& /*branch*/) const {}

    /// Whether its object and all below it are out of sight and out of reach. Asked even while it is disabled.
    virtual bool HidesBranch() const { return false; }

    virtual void Paint(DrawList& /*list*/, const Branch& /*branch*/) {}

    /// Its rectangle's size changed; or a child came, went, moved in the order or changed its size.
    virtual void OnAreaChanged() {}

    /// Runs once before the next picture, after `RequestLayout`.
    virtual void LayOut() {}

protected:
    /// Does nothing unless it is live. A widget that uses it keeps this class's `OnDisable`.
    void RequestLayout();

private:
    void JoinArea();

    Rect* area = nullptr;
};

} // namespace tuskhold
