// For the database tests: an in-memory IndexedDB (installed before Dexie loads)
// and an empty database before each test.
import 'fake-indexeddb/auto';
import { beforeEach } from 'vitest';
import { db } from './base';

beforeEach(async () => {
  await Promise.all(db.tables.map((table) => table.clear()));
});
