// The translation unit that carries a precompiled header for other targets to reuse.
