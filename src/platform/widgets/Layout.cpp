/*
 * Sizes and places rectangles through a queue of due rules. `SetDirty` queues a rule and
 * `ApplyAllDue` runs the queue in rounds. What a rule writes goes into rectangles, which mark
 * further rules as due when their shape changes, so nested groups and fitters settle step by step.
 * `RebuildLayout` applies a whole subtree at once instead, then runs what is due.
 */
#include "platform/widgets/Layout.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/widgets/Text.h"

namespace sky {
namespace {

/// Rules settle by making each other due. Two that never agree are put off to the next frame after so many rounds.
constexpr int MAX_ROUNDS = 32;

RunLocal<std::vector<Ref<LayoutRule>>> dueRules;

void PutCorner(RectTransform& member, Vec2 fromTopLeft) {
  // Holds only once both anchors are at the top left. A 100 by 40 member with a centred pivot, put
  // at (10, 20), gets (10, -60) + (50, 20) = (60, -40).
  member.SetAnchoredPosition(Vec2(fromTopLeft.x, -fromTopLeft.y - member.Size().y) + member.Size() * member.Pivot());
}

}  // namespace

void LayoutRule::SetDirty() {
  // Activity is tested first: flagging an inactive rule without queueing it would block its later
  // calls.
  if (IsActiveAndEnabled() && !std::exchange(isDue, true)) dueRules->push_back(this);
}

void LayoutRule::SetDirty(GameObject& object) {
  if (!object.IsActive()) return;
  for (const auto& component : object.Components()) {
    if (auto* rule = dynamic_cast<LayoutRule*>(component.get())) rule->SetDirty();
  }
}

void LayoutRule::ApplyAllDue() {
  for (int round = 0; round < MAX_ROUNDS && !dueRules->empty(); ++round) {
    // The queue is emptied before the round, so rules made due by it wait for the next round
    // instead of growing the list being walked.
    for (const Ref<LayoutRule>& rule : std::exchange(*dueRules, {})) {
      if (!rule) continue;
      // Cleared before `Apply`, so that the rule can become due again through its own changes.
      rule->isDue = false;
      if (rule->IsActiveAndEnabled()) rule->Apply();
    }
  }
}

void RebuildLayout(RectTransform& rect) {
  // Applied directly and from the bottom up, so that it also works on what is inactive or still being built.
  std::vector<LayoutRule*> rules = rect.GetObject().GetAllInChildren<LayoutRule>();
  std::erase_if(rules, [](const LayoutRule* rule) { return !rule->IsEnabled(); });
  std::for_each(rules.rbegin(), rules.rend(), [](LayoutRule* rule) { rule->Apply(); });
  for (LayoutRule* rule : rules) rule->Apply();
  LayoutRule::ApplyAllDue();
}

Vec2 LayoutGroup::PreferredSize() const {
  const std::vector<RectTransform*> members = Members();
  const int count = static_cast<int>(members.size());
  // Also keeps `GridColumns` from clamping to an upper bound of 0.
  if (count == 0) return padding.Total();
  if (kind == LayoutKind::Grid) {
    const int perRow = GridColumns(count);
    // Five cells of 100 with gaps of 10, two per row, take 2 by 3 steps of 110 less one gap: 210
    // by 320, plus the padding.
    return Vec2(perRow, (count + perRow - 1) / perRow) * (cellSize + spacing) - spacing + padding.Total();
  }
  const int along = kind == LayoutKind::Row ? 0 : 1;
  Vec2 size;
  size[along] = spacing[along] * (count - 1);
  for (const RectTransform* member : members) {
    size[along] += member->Size()[along];
    size[1 - along] = std::max(size[1 - along], member->Size()[1 - along]);
  }
  return size + padding.Total();
}

void LayoutGroup::Apply() {
  const std::vector<RectTransform*> members = Members();
  const Vec2 size = GetRectTransform().Size();
  const Vec2 inner = size - padding.Total();
  const int along = kind == LayoutKind::Row ? 0 : 1;
  const int across = 1 - along;
  for (RectTransform* member : members) {
    // Read before the anchors are joined, which takes their span out of the member's size.
    Vec2 memberSize = kind == LayoutKind::Grid ? cellSize : member->Size();
    if (stretchesAcross && kind != LayoutKind::Grid) memberSize[across] = inner[across];
    member->SetAnchors(Anchor::TOP_LEFT, Anchor::TOP_LEFT);
    member->SetSize(memberSize);
  }

  // From here on Y runs down from the top edge.
  const Vec2 gather(alignment.x, 1 - alignment.y);
  const Vec2 corner(padding.left, padding.top);
  // Needs the loop above to be done, since `PreferredSize` reads the members' sizes. With 100 to
  // spare and a centred alignment, the start moves by 50.
  Vec2 next = corner + (size - PreferredSize()) * gather;
  const int count = static_cast<int>(members.size());
  for (int i = 0; i < count; ++i) {
    RectTransform& member = *members[i];
    if (kind == LayoutKind::Grid) {
      PutCorner(member, next + Vec2(i % GridColumns(count), i / GridColumns(count)) * (cellSize + spacing));
      continue;
    }
    next[across] = corner[across] + (inner - member.Size())[across] * gather[across];
    PutCorner(member, next);
    next[along] += member.Size()[along] + spacing[along];
  }
}

std::vector<RectTransform*> LayoutGroup::Members() const {
  std::vector<RectTransform*> members;
  for (const GameObject* child : GetObject().Children()) {
    // `IsActiveSelf` looks at the child alone, so a group under an inactive parent can still be
    // laid out.
    if (!child->IsActiveSelf() || child->IsDoomed() || child->Get<IgnoreLayout>()) continue;
    if (auto* rect = child->Get<RectTransform>()) members.push_back(rect);
  }
  return members;
}

int LayoutGroup::GridColumns(int count) const {
  const float room = GetRectTransform().Size().x - padding.Total().x + spacing.x;
  // Columns have one gap fewer than their number, so a gap is added to the room: (320 + 10) / 110
  // = 3. The small addend keeps a quotient just under a whole number from losing a column.
  const int fitting = static_cast<int>(room / (cellSize.x + spacing.x) + 1e-3f);
  return std::clamp(columns > 0 ? columns : fitting, 1, count);
}

void ContentSizeFitter::Apply() {
  const LayoutGroup* group = Get<LayoutGroup>();
  const Text* text = Get<Text>();
  if (!group && !text) return;
  const Vec2 wanted = glm::min(group ? group->PreferredSize() : text->PreferredSize(), maxSize);
  RectTransform& rect = GetRectTransform();
  // The bracket is the span of the anchors. At size 500 and size delta 100 it is 400, so a wanted
  // 300 becomes a delta of -100.
  const Vec2 delta = wanted - (rect.Size() - rect.SizeDelta());
  const Vec2 fitted(fitsWidth ? delta.x : rect.SizeDelta().x, fitsHeight ? delta.y : rect.SizeDelta().y);
  // Rounding must not count as a change, or the rule would keep making itself due.
  if (glm::distance(fitted, rect.SizeDelta()) > 1e-3f) rect.SetSizeDelta(fitted);
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
  // `Apply` divides by the ratio, so zero or less keeps the old one.
  if (ratio > 0) aspectRatio = ratio;
  SetDirty();
}

void AspectRatioFitter::Apply() {
  RectTransform& rect = GetRectTransform();
  float height = mode == AspectMode::WidthControlsHeight ? rect.Size().x / aspectRatio : rect.Size().y;
  if (const RectTransform* parent = rect.ParentRect();
      parent && (mode == AspectMode::FitInParent || mode == AspectMode::EnvelopeParent)) {
    // In a 400 by 300 parent at ratio 2, the heights are 200 and 300: fitting gives 400 by 200,
    // enveloping 600 by 300.
    const auto [low, high] = std::minmax({parent->Size().x / aspectRatio, parent->Size().y});
    height = mode == AspectMode::FitInParent ? low : high;
    rect.SetAnchors(Anchor::BOTTOM_LEFT, Anchor::TOP_RIGHT);
    rect.SetAnchoredPosition({});
  }
  const Vec2 size(height * aspectRatio, height);
  if (glm::distance(size, rect.Size()) > 1e-2f) rect.SetSize(size);
}

}  // namespace sky
