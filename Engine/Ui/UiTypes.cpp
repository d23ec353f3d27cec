/*
 * Registers the interface's components with the type registry and tells `Appearance` how to read
 * and write the colour of groups and graphics. A new component of the interface needs an entry in
 * these lists to be known to the registry.
 */
#include "Engine/Ui/UiTypes.h"

#include "Engine/Tweens/Appearance.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Joystick.h"
#include "Engine/Ui/LayoutGroups.h"
#include "Engine/Ui/ParticleGraphic.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/Toggle.h"

namespace Engine {

// A CanvasGroup has only an alpha, so it reads as white with that alpha, and writing a colour to
// it drops red, green and blue. Graphics are added once, through their base class.
void RegisterUiTypes(TypeRegistry& types) {
    types.Add<RectTransform, Canvas, GraphicRaycaster, CanvasGroup, RectMask>();
    types.Add<Image, RawImage, Text, ParticleGraphic>();
    types.Add<Button, Toggle, ToggleGroup, Slider, Joystick, ScrollView>();
    types.Add<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, ContentSizeFitter, LayoutElement>();

    // A group goes before the graphic on its object, so that fading a panel fades all of it.
    Appearance::AddColored<CanvasGroup>(
        [](CanvasGroup& group) {
            return Color{1, 1, 1, group.alpha};
        },
        [](CanvasGroup& group, Color color) { group.alpha = color.a; });
    Appearance::AddColored<Graphic>([](Graphic& graphic) { return graphic.color; },
                                    [](Graphic& graphic, Color color) { graphic.color = color; });
}

} // namespace Engine
