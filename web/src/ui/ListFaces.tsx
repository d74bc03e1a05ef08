// What a read list shows in its place: its failure, the spinner while it
// loads, its empty face, or its rows.

import type { ReactNode } from 'react';
import { SpinnerBox } from './feedback';

type ReadList = { query: { isError: boolean; isLoading: boolean }; items: readonly unknown[] };

export function ListFaces({ list, failure, empty, children }: { list: ReadList; failure: ReactNode; empty: ReactNode; children: ReactNode }) {
  if (list.query.isError) return failure;
  if (list.query.isLoading) return <SpinnerBox />;
  if (list.items.length === 0) return empty;
  return children;
}
