// Page state of a list and the prefetch of the page after the current one.

import { useQueryClient } from '@tanstack/react-query';
import { useCallback, useEffect, useState } from 'react';

export const defaultPageSize = 10;
export const listStaleTime = 60_000;

export type PaginationState = {
  currentPage: number;
  offset: number;
  itemsPerPage: number;
  total: number;
  totalPages: number;
  next: () => void;
  prev: () => void;
  jump: (page: number) => void;
  setTotal: (total: number) => void;
  setItemsPerPage: (size: number) => void;
  reset: () => void;
};

export type PaginationOptions = {
  /** The list's key without the page parts; the next page is cached under it plus [page, size, flag]. */
  queries: readonly unknown[];
  /** Fetches the rows at an offset (the hooks pass offset + itemsPerPage). */
  fetchFunction: (offset: number) => Promise<unknown>;
  hasPagination?: boolean;
};

export function totalPagesOf(total: number, itemsPerPage: number): number {
  return itemsPerPage > 0 ? Math.ceil(total / itemsPerPage) : 0;
}

export function usePagination({ queries, fetchFunction, hasPagination = true }: PaginationOptions): PaginationState {
  const queryClient = useQueryClient();
  const [itemsPerPage, setItemsPerPage] = useState(defaultPageSize);
  const [offset, setOffset] = useState(0);
  const [currentPage, setCurrentPage] = useState(1);
  const [total, setTotal] = useState(0);
  const totalPages = totalPagesOf(total, itemsPerPage);

  const keyText = JSON.stringify(queries);
  useEffect(() => {
    if (!hasPagination || currentPage >= totalPages) return;
    void queryClient.prefetchQuery({
      queryKey: [...queries, currentPage + 1, itemsPerPage, hasPagination],
      queryFn: () => fetchFunction(offset + itemsPerPage),
      staleTime: listStaleTime,
    });
    // The key text stands for `queries`; fetchFunction changes on every render.
  }, [currentPage, itemsPerPage, total, keyText, hasPagination]);

  // Rows deleted from the last page shown (or a shorter count) leave the page
  // past the new end: the list would read an empty page with no pager left to
  // leave it. Before the first count there is no end to hold to.
  useEffect(() => {
    if (totalPages === 0 || currentPage <= totalPages) return;
    setOffset(itemsPerPage * (totalPages - 1));
    setCurrentPage(totalPages);
  }, [currentPage, totalPages, itemsPerPage]);

  const next = useCallback(() => {
    setOffset((value) => value + itemsPerPage);
    setCurrentPage((page) => Math.min(page + 1, totalPages));
  }, [itemsPerPage, totalPages]);

  const prev = useCallback(() => {
    setOffset((value) => value - itemsPerPage);
    setCurrentPage((page) => Math.max(page - 1, 1));
  }, [itemsPerPage]);

  const jump = useCallback(
    (page: number) => {
      const target = Math.max(1, page);
      setOffset(itemsPerPage * (target - 1));
      // Before the first count arrives there is no last page to clamp to.
      setCurrentPage(totalPages > 0 ? Math.min(target, totalPages) : target);
    },
    [itemsPerPage, totalPages],
  );

  const reset = useCallback(() => {
    setOffset(0);
    setCurrentPage(1);
  }, []);

  return { currentPage, offset, itemsPerPage, total, totalPages, next, prev, jump, setTotal, setItemsPerPage, reset };
}
