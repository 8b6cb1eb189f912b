#pragma once

namespace tuskhold {

struct PointerEvent;

/// Whether a tap counts while a popup is open or queued.
enum class eBehindPopups { Ignored, Counts };

/// What every object of the camp does with a tap. Answers whether it counts, which a drag never does; one that counts
/// has made its sound, and the caller goes on to queue its popup.
bool AcceptCampTap(const PointerEvent& event, eBehindPopups behindPopups = eBehindPopups::Ignored);

} // namespace tuskhold
