/*
 * Rebuilds each part's list of variants from its root's children, then switches between them by
 * making the one at the chosen index active and the rest inactive.
 */
#include "battle/models/SkinChange.h"

namespace fc {

void SkinChange::Flush()
{
    for (BodyPart* part : {&head, &body, &rightHand, &leftHand, &shield, &horse}) {
        part->variants.clear();
        // A part without a root stays empty with this index.
        part->index = kNoVariant;
        if (!part->root)
            continue;

        for (Node* variant : part->root->Children()) {
            if (variant->IsActive())
                part->index = static_cast<int>(part->variants.size());
            part->variants.emplace_back(variant);
        }
    }
}

void SkinChange::Select(BodyPart& part, int index)
{
    if (index == part.index)
        return;

    part.index = index;
    for (int i = 0; i < std::ssize(part.variants); ++i) {
        if (const Ref<Node>& variant = part.variants[i])
            variant->SetActive(i == index);
    }
}

} // namespace fc
