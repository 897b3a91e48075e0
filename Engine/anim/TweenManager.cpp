/*
 * Advances tweens by moving a node to an absolute position on its own timeline, from which the
 * pass, the eased value and the end are worked out. A sequence turns its position into an inner
 * time and seeks its children through the same routine, so nesting is plain recursion. A node that
 * ends or is killed is first marked, and Collect frees it once the depth counter shows no step on
 * the stack. Handles hold ids whose generation half stops matching when the slot is freed, so an
 * old id finds nothing.
 */
#include "Engine/anim/TweenManager.h"

#include "Engine/anim/TweenNode.h"
#include "Engine/app/Logger.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Callbacks may kill or create tweens; slots are only freed when no step is on
// the stack (depth 0), so a node being stepped is never deleted under us.
struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(d) { ++depth; }
    ~DepthGuard() { --depth; }
};
} // namespace

TweenManager& TweenManager::Instance() {
    static TweenManager instance;
    return instance;
}

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

// Reuses a freed slot before growing the table. The id packs the slot's generation above its
// index: slot 3 in generation 2 gives 0x0000000200000003. Generations start at 1, which keeps 0
// free to mean no tween.
uint64_t TweenManager::NewNode(std::unique_ptr<Node> node) {
    uint32_t slot;
    if (!m_free.empty()) {
        slot = m_free.back();
        m_free.pop_back();
    } else {
        slot = uint32_t(m_slots.size());
        m_slots.emplace_back();
    }
    Slot& s = m_slots[slot];
    uint64_t id = (uint64_t(s.generation) << 32) | slot;
    node->id = id;
    s.node = std::move(node);
    m_active.push_back(id);
    return id;
}

TweenManager::Node* TweenManager::Find(uint64_t id) {
    uint32_t slot = uint32_t(id & 0xffffffffu);
    uint32_t gen = uint32_t(id >> 32);
    if (id == 0 || slot >= m_slots.size()) return nullptr;
    Slot& s = m_slots[slot];
    if (s.generation != gen || !s.node) return nullptr;
    return s.node.get();
}

const TweenManager::Node* TweenManager::Find(uint64_t id) const { return const_cast<TweenManager*>(this)->Find(id); }

void TweenManager::FreeNode(uint64_t id) {
    Node* node = Find(id);
    if (!node) return;
    // Moved out first, because resetting the slot destroys the node that holds the list; the
    // children are then freed by recursion.
    std::vector<Node::Child> children = std::move(node->children);
    uint32_t slot = uint32_t(id & 0xffffffffu);
    m_slots[slot].node.reset();
    ++m_slots[slot].generation;
    // A wrapped generation skips 0, or slot 0 would hand out the id 0 that Find rejects.
    if (m_slots[slot].generation == 0) m_slots[slot].generation = 1;
    m_free.push_back(slot);
    for (const Node::Child& c : children) FreeNode(c.id);
}

Tween TweenManager::Custom(float duration, Apply apply) {
    auto node = std::make_unique<Node>();
    // A zero or negative duration becomes 0; Goto then puts the tween at its end on the first step
    // that reaches its delay.
    node->duration = duration > 0.f ? duration : 0.f;
    node->apply = std::move(apply);
    return Tween(this, NewNode(std::move(node)));
}

Tween TweenManager::Delay(float seconds, std::function<void()> then) {
    Tween t = Custom(seconds, nullptr);
    t.SetEase(Ease::Linear).OnComplete(std::move(then));
    return t;
}

Sequence TweenManager::CreateSequence() {
    auto node = std::make_unique<Node>();
    node->isSequence = true;
    node->ease = Ease::Linear;
    return Sequence(this, NewNode(std::move(node)));
}

// A node with no alive check counts as living.
bool TweenManager::LinkDead(const Node& node) const { return node.alive && !node.alive(); }

void TweenManager::ApplyNormalized(Node& node, float t, bool starting) {
    if (node.apply) node.apply(EaseValue(node.ease, t), starting);
}

// Puts the children at the given inner time, each on its own clock: a child placed at 2 s gets
// position 1.5 for an inner time of 3.5, and -0.5 for 1.5, which Goto treats as before its start.
void TweenManager::SeekChildren(Node& seq, double inner) {
    // Going back, later children rewind first so the earliest one's start value
    // is what remains on a property several children share.
    const bool backwards = inner < seq.innerPos;
    seq.innerPos = inner;
    const size_t n = seq.children.size();
    for (size_t i = 0; i < n; ++i) {
        const Node::Child c = seq.children[backwards ? n - 1 - i : i];
        Node* child = Find(c.id);
        if (!child || child->killed) continue;
        Goto(*child, inner - c.start);
        if (seq.killed) return; // a callback killed the sequence itself
    }
}

void TweenManager::Goto(Node& node, double pos) {
    if (node.killed) return;
    if (LinkDead(node)) {
        node.killed = true;
        return;
    }
    const double prev = node.pos;
    node.pos = pos;
    const bool finite = !node.Forever();
    const double full = node.FullLength();

    if (pos < node.delay) {
        // Only a sequence moves a tween back before its start (yoyo, restart).
        if (node.started && prev >= node.delay) {
            node.completed = false;
            if (node.isSequence) SeekChildren(node, 0.0);
            else ApplyNormalized(node, 0.f, false);
            node.lastLoop = 0;
        }
        return;
    }
    // Without this return a finished child would write its end value again on each later step of
    // its sequence, over whatever has set that property since.
    if (finite && node.completed && prev >= full && pos >= full) return; // parked at the end

    const bool starting = !node.started;
    node.started = true;
    const double local = pos - node.delay;
    const double d = node.duration;
    const int loops = node.loops < 1 ? 1 : node.loops;
    const bool atEnd = finite && local >= d * loops;

    int k = 0;
    double frac = 1.0;
    // At the end the last pass counts as whole, so the final value is exact: t = 1, or 0 when a
    // yoyo's last pass runs backward (2 loops give k = 1).
    if (atEnd) {
        k = loops - 1;
    } else if (d > 0.0) {
        k = int(std::floor(local / d));
        frac = (local - k * d) / d;
    }
    const bool backward = node.loopType == LoopType::Yoyo && (k % 2) == 1;
    const float t = float(backward ? 1.0 - frac : frac);

    if (node.isSequence) {
        // Going straight to the new inner time would leave children short of their end values and
        // skip their callbacks when a step crosses into another pass. A step over several passes
        // closes the one it left and does not replay those between.
        if (!starting && k != node.lastLoop) {
            // Close the pass we left, then rewind for a restart.
            const bool wasBackward = node.loopType == LoopType::Yoyo && (node.lastLoop % 2) == 1;
            SeekChildren(node, wasBackward ? 0.0 : d);
            if (node.killed) return;
            if (node.loopType == LoopType::Restart) Rewind(node);
            if (node.killed) return;
        }
        // Easing a sequence bends its inner time, so the children speed up and slow down with it;
        // under the Linear set by CreateSequence they keep an even pace.
        SeekChildren(node, EaseValue(node.ease, t) * d);
        if (node.killed) return;
    } else {
        ApplyNormalized(node, t, starting);
    }
    node.lastLoop = k;

    if (atEnd) {
        if (!node.completed) {
            // Set before the call: if the callback completes this same tween, the nested Goto
            // finds it parked at the end and does not fire again.
            node.completed = true;
            if (node.onComplete) {
                auto fn = node.onComplete; // the callback may replace or kill it
                fn();
            }
        }
    } else {
        node.completed = false;
    }
}

// Children go last to first, so the earliest one's start value remains on a shared property. The
// started flag stays set, so a start value captured on the first pass is reused, not read again. A
// top-level node keeps pos, which counts across its loops, while a child's pos restarts because
// its sequence sets it.
void TweenManager::Rewind(Node& node) {
    // Back to the start of a pass: values to their start, callbacks armed again.
    if (node.isSequence) {
        for (size_t i = node.children.size(); i-- > 0;)
            if (Node* child = Find(node.children[i].id); child && !child->killed) Rewind(*child);
        node.innerPos = 0.0;
    } else if (node.started && !LinkDead(node)) {
        ApplyNormalized(node, 0.f, false);
    }
    if (node.parent) node.pos = 0.0;
    node.completed = false;
    node.lastLoop = 0;
}

void TweenManager::FinishNow(Node& node) {
    // Goto skips what is left of the delay and the loops, applies the end value and fires
    // OnComplete unless it has fired already.
    if (!node.Forever()) {
        Goto(node, node.FullLength());
        return;
    }
    // A forever tween ends on its final value of the current pass.
    if (node.isSequence) SeekChildren(node, node.duration);
    else ApplyNormalized(node, 1.f, !node.started);
    node.started = true;
    if (!node.killed && node.onComplete) {
        auto fn = node.onComplete;
        fn();
    }
}

void TweenManager::Update(float dt, float unscaledDt) {
    {
        DepthGuard guard(m_depth);
        const size_t n = m_active.size(); // tweens made during the step wait a frame
        for (size_t i = 0; i < n; ++i) {
            Node* node = Find(m_active[i]);
            // Nested nodes are passed over because their sequence moves them; stepping them here
            // as well would advance them twice.
            if (!node || node->killed || node->parent || node->paused) continue;
            if (LinkDead(*node)) {
                node->killed = true;
                continue;
            }
            // The flag of the top-level node picks the clock for its whole subtree, and a negative
            // step counts as 0.
            const float step = node->unscaled ? unscaledDt : dt;
            Goto(*node, node->pos + (step > 0.f ? step : 0.f));
            if (node->completed && !node->Forever()) node->killed = true;
        }
    }
    Collect();
}

// A nested node leaves the active list but keeps its slot until FreeNode reaches it through its
// sequence. Inside a step this returns at once, and the outermost caller collects after its guard
// is gone.
void TweenManager::Collect() {
    if (m_depth > 0) return;
    // Compact: drop what died and what now belongs to a sequence.
    size_t w = 0;
    for (size_t i = 0; i < m_active.size(); ++i) {
        const uint64_t id = m_active[i];
        Node* node = Find(id);
        if (!node) continue;
        if (node->killed && !node->parent) {
            FreeNode(id);
            continue;
        }
        if (node->parent) continue;
        m_active[w++] = id;
    }
    m_active.resize(w);
}

void TweenManager::KillTarget(uint64_t key, bool complete) {
    if (key == 0) return;
    {
        // Keeps the Collect in each KillNode from compacting m_active under this loop; the one
        // after the block does that work.
        DepthGuard guard(m_depth);
        for (size_t i = 0; i < m_active.size(); ++i) {
            Node* node = Find(m_active[i]);
            if (node && !node->parent && !node->killed && node->linkKey == key) KillNode(node->id, complete);
        }
    }
    Collect();
}

void TweenManager::PauseTarget(uint64_t key) {
    for (uint64_t id : m_active) {
        Node* node = Find(id);
        if (key && node && !node->parent && node->linkKey == key) node->paused = true;
    }
}

void TweenManager::PlayTarget(uint64_t key) {
    for (uint64_t id : m_active) {
        Node* node = Find(id);
        if (key && node && !node->parent && node->linkKey == key) node->paused = false;
    }
}

// Ends what is listed without moving values to their end or calling OnComplete.
void TweenManager::KillAll() {
    for (uint64_t id : m_active) {
        if (Node* node = Find(id)) node->killed = true;
    }
    Collect();
}

void TweenManager::KillNode(uint64_t id, bool complete) {
    Node* node = Find(id);
    if (!node || node->killed) return;
    if (node->parent) {
        Logger::Write(LogLevel::Warning, "Tween: a tween inside a sequence is killed with its sequence; ignored");
        return;
    }
    if (complete) {
        // Holds off Collect while OnComplete runs, so the reference given to FinishNow stays valid
        // even if the callback kills this tween.
        DepthGuard guard(m_depth);
        FinishNow(*node);
    }
    node = Find(id);
    if (node) node->killed = true;
    Collect();
}

size_t TweenManager::ActiveCount() const {
    size_t n = 0;
    for (uint64_t id : m_active) {
        const Node* node = Find(id);
        if (node && !node->killed && !node->parent) ++n;
    }
    return n;
}

// Hands an unstarted top-level tween to a sequence and stretches the sequence to cover it: a child
// at 1 s with delay 0.5 and two loops of 1 s ends at 3.5, so a shorter sequence grows to 3.5.
// Refused tweens are left as they were.
void TweenManager::Adopt(Node& seq, uint64_t childId, double start) {
    Node* child = Find(childId);
    if (!child || child->killed || child == &seq) {
        Logger::Write(LogLevel::Warning, "Sequence: tween to add is gone; ignored");
        return;
    }
    if (child->parent || child->started || seq.started) {
        Logger::Write(LogLevel::Warning, "Sequence: a tween can join one sequence, before either has started; ignored");
        return;
    }
    if (child->Forever()) {
        Logger::Write(LogLevel::Warning, "Sequence: a nested tween cannot loop forever; it plays once");
        child->loops = 1;
    }
    child->parent = seq.id;
    // A pause set on the child earlier is cleared; from here the pause of the sequence decides.
    child->paused = false;
    seq.children.push_back({childId, start});
    seq.lastStart = start;
    seq.duration = float(std::max<double>(seq.duration, start + child->FullLength()));
}

} // namespace Engine
