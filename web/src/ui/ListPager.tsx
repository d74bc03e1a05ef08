// The pager of a list hook's page state, shown only when there is more than one page.

import type { PaginationState } from '@/services/graphql/use-pagination';
import { Pagination } from './Pagination';

export function ListPager({ pagination, className }: { pagination: PaginationState; className?: string }) {
  if (pagination.totalPages <= 1) return null;
  return (
    <div className={className}>
      <Pagination
        totalItems={pagination.total}
        itemsPerPage={pagination.itemsPerPage}
        currentPage={pagination.currentPage}
        nextPage={pagination.next}
        previousPage={pagination.prev}
        goToPage={pagination.jump}
      />
    </div>
  );
}
