#pragma once

// One button of a stage or quest selection panel.
class StageInfo {
public:
    // A dungeon id, a quest id, or the entry's number in a fixed list.
    int mId = 0;
    // The thumbnail picture (a dungeon's or quest's backdrop, or a fixed picture).
    int mImageId = 0;
    // Character icon over the thumbnail (a quest's NPC); 0 or less draws none.
    int mOverImageId = 0;

    bool HasOverImage() const { return mOverImageId > 0; }
};
