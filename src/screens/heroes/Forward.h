#pragma once

#include <memory>

// What the headers of the heroes' and the adventures' screens only point at.

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class LayoutElement;
class Mask;
class RectTransform;
class Sprite;
class Text;
class TextMaterial;
} // namespace Engine

namespace Project {

class AdsButton;
class Adventure;
class ProgressBar;
class RanksConfig;
class RegularGemsButton;
class RewardsConfig;
class SkillsConfig;
class TimerText;

} // namespace Project
