// (root_and_inline)
