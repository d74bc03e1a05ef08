import { ChevronLeft, ChevronRight, ChevronsLeft, ChevronsRight } from 'lucide-react';
import { useEffect, useState, type ReactNode } from 'react';
import { Button } from './button';
import { cn } from './cn';
import { nextFive, pagesOf, pageWindow, previousFive } from './pagination-window';

export type PaginationProps = {
  totalItems: number;
  itemsPerPage: number;
  currentPage: number;
  nextPage: () => void;
  previousPage: () => void;
  goToPage: (page: number) => void;
  jump?: (page: number) => void;
  setItemsPerPage?: (size: number) => void;
  setHasPagination?: (on: boolean) => void;
};

const pageSizes = [10, 25, 50, 100];

function PagerButton({ tip, onClick, active, children }: { tip: string; onClick: () => void; active?: boolean; children: ReactNode }) {
  return (
    <Button size="sm" variant={active ? 'default' : 'outline'} title={tip} aria-label={tip} aria-current={active ? 'page' : undefined} onClick={onClick}>
      {children}
    </Button>
  );
}

export function Pagination({ totalItems, itemsPerPage, currentPage, nextPage, previousPage, goToPage, jump, setItemsPerPage, setHasPagination }: PaginationProps) {
  const lastPage = itemsPerPage > 0 ? Math.ceil(totalItems / itemsPerPage) : 0;
  const [window, setWindow] = useState(() => pageWindow(currentPage, lastPage));
  useEffect(() => setWindow(pageWindow(currentPage, lastPage)), [currentPage, lastPage]);
  const go = jump ?? goToPage;

  return (
    <nav className="flex flex-wrap items-center justify-center gap-1" aria-label="Paginación">
      {currentPage > 1 && (
        <>
          <PagerButton tip="Ir a la primera página" onClick={() => go(1)}>
            <ChevronsLeft className="h-4 w-4" />
          </PagerButton>
          <PagerButton tip="Ir a la página anterior" onClick={previousPage}>
            <ChevronLeft className="h-4 w-4" />
          </PagerButton>
        </>
      )}
      {window.start > currentPage && (
        <PagerButton tip="Página actual" active onClick={() => goToPage(currentPage)}>
          {currentPage}
        </PagerButton>
      )}
      {window.start > 1 && (
        <PagerButton tip="Ver las cinco anteriores" onClick={() => setWindow(previousFive(window))}>
          ...
        </PagerButton>
      )}
      {pagesOf(window).map((page) => (
        <PagerButton key={page} tip={`Página ${page}`} active={page === currentPage} onClick={() => goToPage(page)}>
          {page}
        </PagerButton>
      ))}
      {window.end < lastPage && (
        <PagerButton tip="Ver las cinco siguientes" onClick={() => setWindow(nextFive(window, lastPage))}>
          ...
        </PagerButton>
      )}
      {currentPage < lastPage && (
        <>
          <PagerButton tip="Ir a la página siguiente" onClick={nextPage}>
            <ChevronRight className="h-4 w-4" />
          </PagerButton>
          <PagerButton tip="Ir a la última página" onClick={() => go(lastPage)}>
            <ChevronsRight className="h-4 w-4" />
          </PagerButton>
        </>
      )}
      {setItemsPerPage && (
        <select
          aria-label="Filas por página"
          className={cn('ml-2 h-8 rounded-md border border-slate-300 bg-white px-2 text-sm')}
          value={itemsPerPage}
          onChange={(event) => {
            setHasPagination?.(true);
            setItemsPerPage(Number(event.target.value));
            go(1);
          }}
        >
          {pageSizes.map((size) => (
            <option key={size} value={size}>{`Ver ${size}`}</option>
          ))}
        </select>
      )}
    </nav>
  );
}
