// The names content files may use for the engine's enum fields.
#include "engine/Reflection.h"
#include "engine/animation/SkeletonData.h"
#include "engine/physics/QueryTriggers.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPath.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

// A nested enum is given with its class name and a free one, such as TextAnchor, without; the
// values follow unqualified. Each value is also the word that content writes, so renaming one here
// stops content that uses the old word from matching.
ENGINE_ENUM(GridLayoutGroup::Corner, UpperLeft, UpperRight, LowerLeft, LowerRight);
ENGINE_ENUM(GridLayoutGroup::Axis, Horizontal, Vertical);
ENGINE_ENUM(GridLayoutGroup::Constraint, Flexible, FixedColumnCount, FixedRowCount);
ENGINE_ENUM(InputField::ContentType, Standard, IntegerNumber, DecimalNumber, Alphanumeric);
ENGINE_ENUM(Image::Type, Simple, Sliced, Tiled, Filled);
ENGINE_ENUM(Image::FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360);
// Static and Dynamic are values of RigidbodyType2D too, there in another order and with Kinematic
// between them, so a name has a meaning only together with the enum of its field.
ENGINE_ENUM(Joystick::Mode, Static, Dynamic);
ENGINE_ENUM(Canvas::ScaleMode, ConstantPixelSize, ScaleWithScreenSize);
ENGINE_ENUM(Canvas::ScreenMatchMode, MatchWidthOrHeight, Expand);
ENGINE_ENUM(Slider::Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom);
ENGINE_ENUM(RectTransform::Axis, Horizontal, Vertical);
ENGINE_ENUM(Selectable::Transition, None, ColorTint);
ENGINE_ENUM(ScrollRect::MovementType, Unrestricted, Elastic, Clamped);
// The nine names run row by row from the top, left to right within a row, so the fifth,
// MiddleCenter, is the middle of the grid.
ENGINE_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
            LowerCenter, LowerRight);
ENGINE_ENUM(ContentSizeFitter::FitMode, Unconstrained, MinSize, PreferredSize);
ENGINE_ENUM(RigidbodyType2D, Dynamic, Kinematic, Static);
ENGINE_ENUM(ForceMode2D, Force, Impulse);
ENGINE_ENUM(QueryTriggers, UseGlobal, Collide, Ignore);
// Between Linear and Custom stand ten curve families, each an In, Out and InOut triple: 2 + 30 + 1
// = 33 names.
ENGINE_ENUM(Ease, Default, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
            InOutCubic, InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo,
            InOutExpo, InCirc, OutCirc, InOutCirc, InBack, OutBack, InOutBack, InElastic, OutElastic,
            InOutElastic, InBounce, OutBounce, InOutBounce, Custom);
ENGINE_ENUM(LoopMode, Restart, PingPong, Incremental, Yoyo);
ENGINE_ENUM(PathKind, Linear, CatmullRom);
ENGINE_ENUM(SkeletonData::Shape, Rect, Circle);

}  // namespace engine
