#pragma once
// InfoItemAwaken: one row of the item awakening table: what feeding one kind of item yields.
struct InfoItemAwaken {
    int id = 0;
    int levelID = 0;       // tier of the fed item
    int color = 0;         // colour of the fed item
    int levelEnhance = 0;  // upgrade level of the fed item
    int expAwaken = 0;
    int goldAwaken = 0;
};
