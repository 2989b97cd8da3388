#include "ui/complete/UICompleteLayout.h"

#include "engine/objects/GameObject.h"
#include "ui/PageStyle.h"

namespace Brakmor {

UIComplete& UICompleteLayout::Build(engine::RectTransform& canvasRoot) {
  using engine::Image;
  using engine::RectTransform;
  RectTransform& page = PageStyle::PageRoot("Level Complete", canvasRoot);
  RectTransform& background = RectTransform::Create("Background", &page);
  background.Stretch();
  PageStyle::AddBackdrop(background, PageStyle::SkyTop.WithAlpha(0.93f), PageStyle::SkyBottom.WithAlpha(0.97f));
  RectTransform& safe = PageStyle::SafeArea(page);

  RectTransform& title = RectTransform::Create("Title", &safe);
  title.Place({0.5f, 0.5f}, {900.0f, 620.0f}, {0.0f, 260.0f});
  PageStyle::AddImage(title, PageStyle::Paper, Image::Shape::RoundedRectangle, 60.0f);
  RectTransform& star = RectTransform::Create("Star", &title);
  star.Place({0.5f, 1.0f}, {300.0f, 300.0f}, {0.0f, 120.0f});
  PageStyle::AddImage(star, PageStyle::Gold, Image::Shape::Circle);
  RectTransform& starIcon = RectTransform::Create("Star Icon", &star);
  starIcon.Stretch(60.0f, 60.0f, 60.0f, 60.0f);
  PageStyle::AddImage(starIcon, engine::Color::White(), Image::Shape::Icon).icon = engine::IconKind::Star;
  RectTransform& heading = RectTransform::Create("Heading", &title);
  heading.Place({0.5f, 0.5f}, {840.0f, 240.0f}, {0.0f, -40.0f});
  engine::Label& headingText = PageStyle::AddLabel(heading, "LEVEL\nCOMPLETE!", 104.0f, PageStyle::Ink);
  headingText.lineSpacing = 1.05f;
  RectTransform& note = RectTransform::Create("Note", &title);
  note.Place({0.5f, 0.0f}, {800.0f, 90.0f}, {0.0f, 60.0f});
  PageStyle::AddLabel(note, "Every plank is off the board", 46.0f, PageStyle::Ink.WithAlpha(0.7f), false);

  engine::Button& next = PageStyle::AddButton(safe, "Next Level Button", "NEXT", PageStyle::Green, {0.5f, 0.0f},
                                              {720.0f, 200.0f}, {0.0f, 520.0f});
  engine::Button& home = PageStyle::AddButton(safe, "Home Button", "HOME", PageStyle::Blue, {0.5f, 0.0f},
                                              {720.0f, PageStyle::ButtonHeight}, {0.0f, 300.0f});

  auto& complete = page.GetGameObject().AddComponent<UIComplete>();
  complete.safeAreaTransform = &safe;
  complete.backgroundFade = UIFadeAnimation(background.GetGameObject());
  complete.levelCompleteLabel = UIScaleAnimation(title);
  complete.homeButton = &home;
  complete.nextLevelButton = &next;
  complete.homeButtonScaleAnimation = UIScaleAnimation(home);
  complete.nextLevelButtonScaleAnimation = UIScaleAnimation(next);
  return complete;
}

}  // namespace Brakmor
