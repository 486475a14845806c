#pragma once

#include "engine/scene/Component.h"

namespace fc {

/// For a figure put together from nodes: each body part has a root whose children are its variants, and one
/// of them is shown. The battle's own soldiers are baked, and do not use it.
class SkinChange : public Component {
public:
    static constexpr int kNoVariant = -1;

    struct BodyPart {
        Ref<Node> root;
        /// The root's children as `Flush` last found them.
        std::vector<Ref<Node>> variants;
        /// Of the variant shown. Assigning to it shows and hides nothing.
        int index = kNoVariant;
    };

    using Component::Component;

    /// Collects the variants, and takes the last active one of each part to be the one shown.
    void Flush();

    /// An index that no variant has hides them all; the index already stored changes nothing.
    void SetHeadIndex(int index) { Select(head, index); }
    void SetBodyIndex(int index) { Select(body, index); }
    void SetRightHandIndex(int index) { Select(rightHand, index); }
    void SetLeftHandIndex(int index) { Select(leftHand, index); }
    void SetShieldIndex(int index) { Select(shield, index); }
    void SetHorseIndex(int index) { Select(horse, index); }

    BodyPart head;
    BodyPart body;
    BodyPart rightHand;
    BodyPart leftHand;
    BodyPart shield;
    BodyPart horse;

protected:
    void Start() override { Flush(); }

private:
    static void Select(BodyPart& part, int index);
};

} // namespace fc
