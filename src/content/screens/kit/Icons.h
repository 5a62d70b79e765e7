#pragma once

#include "platform/widgets/Sprite.h"

namespace sky {

/// Square pictures with a dark outline. Most are white and take a tint; those of the first group have their colours.
enum class Icon {
  Coin,
  Coins,
  Chest,
  Star,
  StarEmpty,
  Trophy,
  Heart,
  Nitro,
  Warning,
  Gift,
  Lock,
  TickOn,
  TickOff,
  Crash,

  Play,
  Pause,
  Home,
  Restart,
  Settings,
  Back,
  Close,
  Check,
  Plus,
  Skip,
  VideoAd,
  Info,
  ArrowLeft,
  ArrowRight,
  ArrowUp,
  ArrowDown,
  UTurn,
  Wrench,
  Paint,
  Wheel,
  Car,
  Garage,
  Person,
  Flag,
  Clock,
  Gauge,
  Ruler,
  Pin,
  Cone,
  GasPedal,
  BrakePedal,
  Handbrake,
  Steering,
  DoorIn,
  DoorOut,
  Jump,
  Camera,
  Music,
  Sound,
  Globe,
  Ramp,
  City,
  Drift,
  Wing,
  Bolt,
  Shield,

  Count,
};

/// The same sprite each time. It is painted when first drawn.
SpritePtr IconSprite(Icon icon);

}  // namespace sky
