// The business's walk-in client ("Cliente Mostrador", `isDefault`), whom a
// counter sale starts with.

import { whereBoth } from '../graphql/query-params';
import { useBuyers } from '../people/use-buyers';

export function useWalkInClient({ enabled = true }: { enabled?: boolean } = {}) {
  const list = useBuyers({ operators: whereBoth('isDefault', '_eq', '$isDefault', true, 'Boolean'), extraKey: ['defaultBuyer'], hasPagination: false, enabled });
  return { client: list.items[0], query: list.query };
}
