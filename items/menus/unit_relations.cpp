// (unit_relations)
