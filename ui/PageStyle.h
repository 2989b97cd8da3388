#pragma once
// The look the game's pages share, and small builders for their pieces.
// Sizes are canvas units of the 1080-wide reference; every touch target is
// at least MinTapTarget on each side.
#include <string>

#include <glm/glm.hpp>

#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Brakmor::PageStyle {

inline constexpr engine::Color Ink{0.13f, 0.15f, 0.22f, 1.0f};
inline constexpr engine::Color Paper{0.98f, 0.96f, 0.92f, 1.0f};
inline constexpr engine::Color SkyTop{0.27f, 0.45f, 0.82f, 1.0f};
inline constexpr engine::Color SkyBottom{0.13f, 0.19f, 0.42f, 1.0f};
inline constexpr engine::Color Green{0.22f, 0.72f, 0.38f, 1.0f};
inline constexpr engine::Color Orange{0.96f, 0.6f, 0.12f, 1.0f};
inline constexpr engine::Color Red{0.87f, 0.27f, 0.3f, 1.0f};
inline constexpr engine::Color Blue{0.23f, 0.5f, 0.9f, 1.0f};
inline constexpr engine::Color Gold{1.0f, 0.8f, 0.2f, 1.0f};
// Buttons that step back (a refusal beside the offer); white text on it
// keeps a contrast of 5:1.
inline constexpr engine::Color Quiet{0.40f, 0.44f, 0.52f, 1.0f};
// Dark translucent pills behind text drawn over the board.
inline constexpr engine::Color Shade{0.06f, 0.08f, 0.16f, 0.72f};

inline constexpr float ButtonHeight = 170.0f;
// 7 mm on a phone 65 mm wide (1080 units): the smallest side of anything tapped.
inline constexpr float MinTapTarget = 120.0f;

// Every popup card closes with the same red badge inside its top-right
// corner; the card's title shares that top row, centred and kept clear of it.
inline constexpr float CloseButtonSize = 130.0f;
inline constexpr float CloseButtonInset = 28.0f;
// Popup cards are this wide; their titles this size, on one line.
inline constexpr float CardWidth = 940.0f;
inline constexpr float CardTitleSize = 72.0f;
// Where a card's contents below its title row may begin, from its top edge.
inline constexpr float CardTitleRowBottom = 2.0f * CloseButtonInset + CloseButtonSize;

// A page object filling the canvas.
engine::RectTransform& PageRoot(const std::string& name, engine::RectTransform& canvasRoot);
// A rectangle filling its parent, for the part of a page kept clear of notches.
engine::RectTransform& SafeArea(engine::RectTransform& parent);

engine::Image& AddImage(engine::RectTransform& rect, engine::Color color,
                        engine::Image::Shape shape = engine::Image::Shape::RoundedRectangle, float radius = 40.0f);
// Bold labels this size and larger (titles, buttons, counters) are set in
// the rounded display face; smaller text stays in the plain face, which
// reads better small.
inline constexpr float DisplayFaceMinSize = 44.0f;

// A label centred in its rectangle; it never takes taps.
engine::Label& AddLabel(engine::RectTransform& rect, const std::string& text, float size, engine::Color color,
                        bool bold = true);
// A full-screen vertical gradient that takes the taps (nothing below it is tappable).
engine::Image& AddBackdrop(engine::RectTransform& rect, engine::Color top, engine::Color bottom);

// A rounded, coloured button at `anchor` of its parent with a white caption
// (its "Label" child); an icon, when given, sits left of the caption.
engine::Button& AddButton(engine::RectTransform& parent, const std::string& name, const std::string& caption,
                          engine::Color color, glm::vec2 anchor, glm::vec2 size, glm::vec2 position);
engine::Button& AddIconButton(engine::RectTransform& parent, const std::string& name, engine::IconKind icon,
                              engine::Color color, glm::vec2 anchor, float size, glm::vec2 position);

// The close badge of a popup card, in its one place on every card.
engine::Button& AddCloseButton(engine::RectTransform& card, const std::string& name);
// The title in a card's top row: centred on the card, as wide as the close
// badge leaves on both sides.
engine::Label& AddCardTitle(engine::RectTransform& card, const std::string& text, engine::Color color = Ink);
// The mark every button that plays a video carries: a play sign at its left
// end, with the caption moved clear of it.
void AddVideoMark(engine::Button& button);

// A price on a button: the currency's picture (returned, for its owner to
// fill) left of the middle and the amount, `price`, moved under `contents`
// (the button or a group inside it) just right of it, a gap between them.
engine::Image& AddCoinAndPrice(engine::Button& button, engine::RectTransform& contents, engine::Label& price);

// Sets `label` to `size`, or smaller when its one line would be wider than
// its rectangle (a level number with more digits, say).
void FitOnOneLine(engine::Label& label, float size);

// The caption of a button made by AddButton.
engine::Label* Caption(engine::Button& button);

}  // namespace Brakmor::PageStyle
