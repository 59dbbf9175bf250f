// The half of Node that turns wishes (spans and layouts) into boxes.
#include "engine/Layout.h"

#include <ranges>

#include "engine/Markup.h"
#include "engine/Node.h"

namespace vm {
namespace {

using Kind = Layout::Kind;

// A missing attribute stays empty, which differs from 0: `x` at 0 pins the node to the start,
// while no `x` leaves its place to `right` or to centring. The word "auto" leaves the size empty
// and sets `fitsContent`.
Span ReadSpan(Attributes& a, std::string_view before, std::string_view size, std::string_view after) {
  const auto read = [&a](std::string_view name) {
    return a.Has(name) ? std::optional(a.Number(name, 0)) : std::nullopt;
  };
  const bool fits = a.String(size) == "auto";
  return {read(before), fits ? std::nullopt : read(size), read(after), fits};
}

bool Stretches(const Span& span) { return !span.size && !span.fitsContent; }
float Margins(const Span& span) { return span.before.value_or(0) + span.after.value_or(0); }

// In a room of 100 a size of 20 starts at 10 with `before` 10, at 70 with only `after` 10, and at
// 40 with neither. If both are given, `before` decides.
float StartOf(const Span& span, float size, float room) {
  if (span.before) return *span.before;
  return span.after ? room - *span.after - size : (room - size) / 2;
}

// The part of the spare room that goes in front: 0, a half or 1. It relies on the order of the
// values in Align.
float Share(Align align) { return static_cast<float>(align) / 2; }

auto ActiveOnes(const Node::Children& children) { return children | std::views::filter(&Node::Active); }

/// How `count` cells of one size fit a room, shrunk alike, in rows of `columns`.
struct Shrunk {
  int rows = 1, columns = 1;
  float by = 1;
};

/// The number of rows that lets the cells be largest, the fewest of those that tie.
Shrunk ShrinkToFit(int count, Vec2 cell, Vec2 room, float gap) {
  // Starts below 0 so that one row is taken even if nothing fits. Six cells of 100 by 100 in a
  // room of 320 by 220 with gap 10 shrink to 0.45 in one row, but keep full size in two rows of
  // three.
  Shrunk best{.by = -1};
  for (int rows = 1; rows <= count; ++rows) {
    const int columns = (count + rows - 1) / rows;
    const auto across = [gap](float space, int cells, float size) {
      return (space - gap * static_cast<float>(cells - 1)) / (static_cast<float>(cells) * size);
    };
    const float by =
        std::max(0.0f, std::min({1.0f, across(room.x, columns, cell.x), across(room.y, rows, cell.y)}));
    if (by > best.by) best = {rows, columns, by};
    if (by == 1) break;
  }
  return best;
}

}  // namespace

Layout Layout::Read(Attributes& a, Kind kind) {
  kind = a.Choice("layout", {"free", "row", "column", "grid"}, kind);
  const std::vector<float> pad = a.Numbers("pad", {0});
  Layout layout{.kind = kind, .pad = {pad.front(), pad.back()}};
  // A free node never asks for `pack`, `gap` and the rest, so they stay unread and count as
  // unknown when leftovers are rejected.
  if (kind == Kind::Free) return layout;
  layout.align =
      a.Choice("pack", {"start", "centre", "end"}, kind == Kind::Row ? Align::Centre : Align::Start);
  layout.squeeze = a.Flag("squeeze", false);
  layout.shrink = a.Flag("shrink", false);
  layout.columns = std::max(1, a.Integer("columns", 1));
  layout.gap = a.Number("gap", 0);
  return layout;
}

void Node::Configure(Attributes& a) {
  horizontal = ReadSpan(a, "x", "w", "right");
  vertical = ReadSpan(a, "y", "h", "bottom");
  // The layout kind, `takesPresses` and `clips` fall back to what the node already has, so those
  // defaults may be set before this call. The other values fall back to fixed ones.
  layout = Layout::Read(a, layout.kind);
  active = a.Flag("active", true);
  alpha = a.Number("alpha", 1);
  scale = a.Number("scale", 1);
  zoom = a.Number("zoom", 1);
  interactable = a.Flag("interactable", true);
  takesPresses = a.Flag("blocks", takesPresses);
  letsPressesThrough = a.Flag("through", false);
  clips = a.Flag("clips", clips);
}

Vec2 Node::Size() {
  EnsurePlaced();
  return box.Size();
}

void Node::SetSize(Vec2 size) {
  // A set size wins over `fitsContent`, because WantedSize looks for it first.
  horizontal.size = size.x;
  vertical.size = size.y;
  LayoutChanged();
}

void Node::LayoutChanged() {
  if (!links.parent) return;
  // The parent must place its children again. The change climbs on only through parents that fit
  // their content, since the size of any other doesn't depend on its children.
  links.parent->childrenPlaced = false;
  links.parent->ContentChanged();
}

void Node::ContentChanged() {
  if (horizontal.fitsContent || vertical.fitsContent) LayoutChanged();
}

void Node::EnsurePlaced() {
  if (!links.parent) return;
  // Ancestors come first: a parent can place its children only once its own box is final.
  links.parent->EnsurePlaced();
  links.parent->PlaceChildren();
}

void Node::Place(Rect rect) {
  // Child boxes are relative to this one, so a mere move leaves them valid.
  if (rect.Size() != box.Size()) childrenPlaced = false;
  box = rect;
}

Vec2 Node::WantedSize(Vec2 room) {
  Vec2 size{horizontal.size.value_or(room.x - Margins(horizontal)),
            vertical.size.value_or(room.y - Margins(vertical))};
  if (horizontal.fitsContent && !horizontal.size) size.x = ContentSize(size.x).x;
  // The height is asked for last because it may depend on the width just settled.
  if (vertical.fitsContent && !vertical.size) size.y = ContentSize(size.x).y;
  return size;
}

Vec2 Node::ContentSize(float width) {
  const Rect placed = box;
  // A trial run: children are laid out at this width and measured, then the old box is put back.
  // If its size differs from the trial's, Place marks the children as unplaced, so they are laid
  // out anew for the real box.
  Place({0, 0, width, 0});
  PlaceChildren();
  Rect covered;
  for (const auto& child : ActiveOnes(links.children)) covered = covered.Union(child->box);
  // The union starts at the first child, so the pad is added for both sides. ChildrenExtent
  // measures from the node's corner, where the leading pad is already inside, and adds it once.
  const Vec2 size = layout.kind == Kind::Free ? ChildrenExtent() : covered.Size() + layout.pad * 2;
  Place(placed);
  return size;
}

Vec2 Node::ChildrenExtent() {
  PlaceChildren();
  Vec2 extent;
  for (const auto& child : ActiveOnes(links.children)) {
    extent = {std::max(extent.x, child->box.x + child->box.w),
              std::max(extent.y, child->box.y + child->box.h)};
  }
  return extent + layout.pad;
}

void Node::PlaceChildren() {
  // Marked as done before the work, so a call that leads back here in the meantime returns at
  // once.
  if (std::exchange(childrenPlaced, true)) return;
  // Only what the lane needs beyond the pad is taken: a lane of 30 with a pad of 20 costs 10 more.
  const Vec2 lane{std::max(0.0f, layout.barLane.x - layout.pad.x),
                  std::max(0.0f, layout.barLane.y - layout.pad.y)};
  const Rect room{layout.pad.x, layout.pad.y, box.w - 2 * layout.pad.x - lane.x,
                  box.h - 2 * layout.pad.y - lane.y};
  // Hidden children take no room in a row, column or grid, but still have a size to ask for.
  for (const auto& child : links.children) {
    if (layout.kind != Kind::Free && child->active) continue;
    const Vec2 size = child->WantedSize(room.Size());
    child->Place({room.x + StartOf(child->horizontal, size.x, room.w),
                  room.y + StartOf(child->vertical, size.y, room.h), size.x, size.y});
  }
  if (layout.kind == Kind::Grid) {
    PlaceInGrid(room);
  } else if (layout.kind == Kind::Row && layout.shrink) {
    PlaceShrunk(room);
  } else if (layout.kind != Kind::Free) {
    PlaceInLine(room, layout.kind == Kind::Row);
  }
}

void Node::PlaceInLine(Rect room, bool across) {
  // Pointers to members let one body serve rows and columns.
  const auto along = across ? &Vec2::x : &Vec2::y;
  const auto span = across ? &Node::horizontal : &Node::vertical;
  // One gap is added up front because the loop takes one off per child, though there is one fewer
  // between them. Two children of 100 in a room of 300 with gap 10 leave 310 - 110 - 110 = 90.
  float spare = room.Size().*along + layout.gap, count = 0, stretching = 0;
  for (const auto& child : ActiveOnes(links.children)) {
    const bool stretches = Stretches((*child).*span);
    spare -= layout.gap + Margins((*child).*span) + (stretches ? 0 : child->WantedSize(room.Size()).*along);
    count += 1;
    stretching += stretches ? 1 : 0;
  }
  const bool squeezed = layout.squeeze && spare < 0 && count > 1;
  // Three children of 100 in 250 with gap 10 have a spare of -70, so the gap becomes 10 - 35 = -25
  // and the last one ends exactly at 250.
  const float gap = layout.gap + (squeezed ? spare / (count - 1) : 0);
  // Stretching or squeezing uses up the spare room, so the line begins at the start. Otherwise a
  // negative spare lets a centred line stick out at both ends.
  float at = room.Corner().*along + (stretching > 0 || squeezed ? 0 : spare * Share(layout.align));
  for (const auto& child : ActiveOnes(links.children)) {
    const Span& own = (*child).*span;
    Vec2 offered = room.Size();
    // WantedSize takes the margins off again, so they are added to the share here.
    if (Stretches(own)) offered.*along = std::max(spare, 0.0f) / stretching + Margins(own);
    const Vec2 size = child->WantedSize(offered);
    Vec2 corner = room.Corner() +
                  Vec2{StartOf(child->horizontal, size.x, room.w), StartOf(child->vertical, size.y, room.h)};
    corner.*along = at + own.before.value_or(0);
    child->Place({corner.x, corner.y, size.x, size.y});
    at += size.*along + Margins(own) + gap;
  }
}

void Node::PlaceShrunk(Rect room) {
  auto children = ActiveOnes(links.children);
  const auto count = static_cast<int>(std::ranges::distance(children));
  if (count == 0) return;
  // The first active child's size stands for all of them.
  const Vec2 cell = (*children.begin())->WantedSize(room.Size());
  const Shrunk fit = ShrinkToFit(count, cell, room.Size(), layout.gap);
  // At full size in one row nothing needs shrinking, and PlaceInLine respects each child's own
  // size and margins.
  if (fit.rows == 1 && fit.by == 1) return PlaceInLine(room, true);
  const Vec2 size = cell * fit.by, pitch = size + Vec2{layout.gap, layout.gap};
  const float top = room.y + (room.h - pitch.y * static_cast<float>(fit.rows) + layout.gap) / 2;
  for (int index = 0; const auto& child : children) {
    const int row = index / fit.columns, column = index++ % fit.columns;
    // The last row may be shorter and is aligned by its own count: five cells in three columns
    // make rows of three and two.
    const int inRow = std::min(fit.columns, count - row * fit.columns);
    const float left =
        room.x + (room.w - pitch.x * static_cast<float>(inRow) + layout.gap) * Share(layout.align);
    child->Place({left + pitch.x * static_cast<float>(column), top + pitch.y * static_cast<float>(row),
                  size.x, size.y});
  }
}

void Node::PlaceInGrid(Rect room) {
  int columns = layout.columns;
  // The added gap makes up for the one missing after the last column: a width of 320 with three
  // columns and gap 10 gives a pitch of 110 and cells of 100.
  float pitch = (room.w + layout.gap) / static_cast<float>(columns);
  const float cell = pitch - layout.gap;
  auto left = static_cast<int>(std::ranges::distance(ActiveOnes(links.children)));
  // Cells that would spill below the grid go into more columns instead, which overlap like a hand of cards.
  if (layout.squeeze && left > 0) {
    const float rowPitch = (*ActiveOnes(links.children).begin())->WantedSize({cell, cell}).y + layout.gap;
    const int rows = std::max(1, static_cast<int>((room.h + layout.gap) / rowPitch));
    const int needed = (left + rows - 1) / rows;
    // Cells keep their width and only move closer. Five columns of 100 in 320 get a pitch of 55,
    // so the last one ends at 4 * 55 + 100 = 320.
    if (needed > columns) pitch = (room.w - cell) / static_cast<float>(needed - 1);
    columns = std::max(columns, needed);
  }
  int column = 0;
  float top = room.y, rowHeight = 0, indent = 0;
  for (const auto& child : ActiveOnes(links.children)) {
    // `left` counts the children still to place, so only a short last row is indented: two left of
    // three columns at pitch 110, centred, move by 55.
    if (column == 0) indent = static_cast<float>(std::max(columns - left, 0)) * pitch * Share(layout.align);
    const Vec2 size = child->WantedSize({cell, cell});
    child->Place(
        {room.x + indent + static_cast<float>(column) * pitch + (cell - size.x) / 2, top, size.x, size.y});
    rowHeight = std::max(rowHeight, size.y);
    --left;
    column = (column + 1) % columns;
    // The next row starts below the tallest child of this one, and the height is reset for it.
    if (column == 0) top += std::exchange(rowHeight, 0) + layout.gap;
  }
}

}  // namespace vm
