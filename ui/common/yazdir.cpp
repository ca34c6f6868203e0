// Printing a window image; filled in with the diagram and report windows.
