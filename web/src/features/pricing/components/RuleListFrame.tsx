// The frame every pricing-rule list shares: breadcrumbs, title and "Crear",
// the name search, and the failure, loading, empty and no-match faces around
// the cards.

import { Plus } from 'lucide-react';
import type { ReactNode } from 'react';
import { useNavigate } from 'react-router';
import type { useDebouncedSearch } from '@/lib/hooks/use-debounced-search';
import { whereBoth } from '@/services/graphql/query-params';
import type { PaginationState } from '@/services/graphql/use-pagination';
import { MessageAlert } from '@/ui/alert';
import { Button } from '@/ui/button';
import { Breadcrumbs, PageHeader } from '@/ui/dialogs';
import { SpinnerBox } from '@/ui/feedback';
import { Input } from '@/ui/input';
import { ListPager } from '@/ui/ListPager';
import { EmptyFace } from '@/ui/ResultFaces';

export type RuleListTexts = {
  title: string;
  path: string;
  create: string;
  searchPlaceholder: string;
  emptyTitle: string;
  emptyText: string;
  notFoundTitle: string;
  notFoundText: (text: string) => string;
  readFailure: string;
};

/** The name search of a rule list: a contains match, sent as a variable. */
export const nameContainsOperators = (typed: string) => (typed ? whereBoth('name', '_ilike', '$nameContains', `%${typed}%`, 'String') : []);

type ListState = { query: { isError: boolean; isLoading: boolean }; items: unknown[] } & Partial<PaginationState>;

export function RuleListFrame({ texts, canModify, search, list, info, children }: { texts: RuleListTexts; canModify: boolean; search: ReturnType<typeof useDebouncedSearch>; list: ListState; info?: { title: string; body: ReactNode }; children: ReactNode }) {
  const navigate = useNavigate();
  const typed = search.debouncedValue.trim();
  const create = () => navigate(`${texts.path}/crear`);
  return (
    <div className="mx-auto grid max-w-5xl gap-4 p-6">
      <Breadcrumbs items={[{ name: 'Home', path: '/' }, { name: texts.title, path: texts.path }]} />
      <PageHeader
        title={texts.title}
        infoTitle={info?.title}
        infoBody={info?.body}
        actions={canModify && (
          <Button onClick={create}>
            <Plus className="h-4 w-4" aria-hidden />
            {texts.create}
          </Button>
        )}
      />
      <Input kind="search" className="max-w-md" placeholder={texts.searchPlaceholder} aria-label={texts.searchPlaceholder} value={search.inputValue} onChange={search.handleInputChange} onClear={() => search.handleInputChange('')} />
      {list.query.isError ? (
        <MessageAlert message={texts.readFailure} />
      ) : list.query.isLoading || search.isSearching ? (
        <SpinnerBox />
      ) : list.items.length === 0 ? (
        typed ? (
          <EmptyFace title={texts.notFoundTitle} text={texts.notFoundText(typed)} />
        ) : (
          <EmptyFace title={texts.emptyTitle} text={texts.emptyText} action={canModify && <Button onClick={create}>{texts.create}</Button>} />
        )
      ) : (
        <>
          {children}
          {(list.totalPages ?? 0) > 1 && <ListPager pagination={list as PaginationState} />}
        </>
      )}
    </div>
  );
}
