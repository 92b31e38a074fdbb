#include "content/prop_sizes.h"

namespace tl {

// 100 pixels are one world unit, the height of a foot soldier. The rows of a look are its folders: spots,
// ultracommon, common, common_standing, rare and rare_standing. A prop may lie 100 pixels from the rim, so none is
// much over twice as wide as that.
std::vector<PropLook> PropLooks() {
    // clang-format off
    return {
        {"sunny_forest", {{
            {{220, 120}, {180, 100}, {200, 110}},       // patches of lighter grass, moss and bare earth
            {{28, 22}, {22, 18}, {34, 24}, {20, 16}},   // grass tufts
            {{44, 30}, {36, 26}, {52, 32}},             // daisies, clover, pebbles
            {{36, 52}, {48, 44}, {30, 58}, {56, 48}},   // tall grass, ferns, poppies, a shrub
            {{120, 70}, {96, 60}},                      // a puddle, a fallen log
            {{90, 110}, {110, 90}, {70, 120}},          // a standing stone, a mossy stump, a signpost
        }}},
        {"water", {{
            {{220, 120}, {180, 100}, {200, 110}},       // shoals and deeps
            {{40, 14}, {30, 12}, {48, 16}},             // ripples
            {{52, 32}, {40, 26}, {64, 36}},             // lily pads
            {{36, 64}, {44, 72}, {30, 52}},             // reeds and bulrushes
            {{130, 70}, {100, 56}},                     // a sunken boat, driftwood
            {{100, 100}, {80, 120}},                    // a rock in the surf, a mooring post
        }}},
        {"desert", {{
            {{220, 120}, {180, 100}, {200, 110}},       // dunes and cracked clay
            {{26, 14}, {20, 12}, {38, 12}},             // grit and wind ripples
            {{44, 26}, {54, 28}, {36, 22}},             // stones and bones
            {{40, 64}, {44, 40}, {32, 46}},             // small cacti and dry brush
            {{130, 70}, {90, 54}},                      // a ribcage, a horned skull
            {{80, 130}, {110, 100}},                    // a tall cactus, a broken column
        }}},
        {"dark_forest", {{
            {{220, 120}, {180, 100}, {200, 110}},       // rot and leaf mould
            {{28, 22}, {22, 18}, {32, 20}},             // dark tufts and twigs
            {{48, 28}, {38, 26}, {56, 30}},             // roots, bones, pale lichen
            {{44, 56}, {52, 46}, {34, 60}},             // thorns and dead ferns
            {{120, 70}, {100, 60}},                     // a grave, a black pool
            {{70, 100}, {100, 120}, {80, 90}},          // a headstone, a hollow trunk, a skull on a cairn
        }}},
        {"snow", {{
            {{220, 120}, {180, 100}, {200, 110}},       // drifts and bare ice
            {{26, 14}, {20, 12}, {32, 16}},             // snow lumps and glints
            {{46, 28}, {56, 26}, {36, 22}},             // capped stones and tracks
            {{36, 52}, {48, 42}, {40, 62}},             // frozen grass, a bush, a sapling
            {{130, 72}, {100, 56}},                     // a frozen pond, antlers
            {{80, 110}, {96, 120}},                     // a snowman, ice crystals
        }}},
        {"red", {{
            {{220, 120}, {180, 100}, {200, 110}},       // scorched and cracked ground
            {{24, 14}, {20, 12}, {32, 16}},             // cinders
            {{48, 28}, {58, 26}, {38, 24}},             // red stones and fissures
            {{38, 54}, {48, 44}, {32, 60}},             // rock spikes and burnt brush
            {{130, 76}, {100, 60}},                     // a lava pool, a crater
            {{90, 130}, {110, 100}},                    // a rock spire, a dragon's skull
        }}},
        {"jungle", {{
            {{220, 120}, {180, 100}, {200, 110}},       // moss and mud
            {{30, 24}, {24, 20}, {36, 26}},             // broad-leaved tufts
            {{52, 32}, {42, 28}, {60, 34}},             // creepers and fallen blossoms
            {{56, 60}, {64, 52}, {40, 68}, {48, 48}},   // ferns, palm shoots, bright flowers
            {{120, 72}, {100, 60}},                     // a carved slab, a giant bloom
            {{90, 120}, {110, 110}},                    // an idol, an overgrown ruin
        }}},
        {"swamp", {{
            {{220, 120}, {180, 100}, {200, 110}},       // duckweed and mud banks
            {{30, 16}, {22, 14}, {38, 16}},             // bubbles and scum
            {{52, 30}, {42, 26}, {60, 30}},             // rotting pads and sticks
            {{36, 66}, {46, 56}, {30, 50}},             // cattails and sedge
            {{130, 64}, {96, 56}},                      // a sunken log, frogspawn
            {{90, 120}, {100, 90}},                     // a dead trunk, a drowned statue
        }}},
        {"acid", {{
            {{220, 120}, {180, 100}, {200, 110}},       // slicks of froth
            {{24, 16}, {18, 14}, {32, 18}},             // bubbles
            {{48, 28}, {38, 24}, {56, 30}},             // crusts and floating bones
            {{34, 52}, {44, 44}, {30, 60}},             // eaten stalks and vents
            {{120, 68}, {96, 56}},                      // a dissolving skeleton, a whirl
            {{80, 120}, {100, 100}, {70, 90}},          // corroded spires and a fuming cone
        }}},
        {"autumn", {{
            {{220, 120}, {180, 100}, {200, 110}},       // drifts of fallen leaves
            {{24, 18}, {20, 16}, {30, 20}, {28, 22}},   // single leaves and dry tufts
            {{48, 30}, {38, 26}, {56, 32}},             // heaps of leaves, acorns
            {{38, 54}, {50, 46}, {32, 58}},             // golden grass and red shrubs
            {{120, 68}, {96, 58}},                      // a puddle, a fallen branch
            {{80, 125}, {110, 90}},                     // a scarecrow, a haystack
        }}},
    };
    // clang-format on
}

}  // namespace tl
