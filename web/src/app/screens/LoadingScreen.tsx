/** The page's wait: a ring turning in the brand colour around the logo mark. */
export function LoadingScreen() {
  return (
    <div className="flex h-full min-h-[60vh] w-full items-center justify-center" role="status" aria-label="Cargando">
      <div className="relative h-[60px] w-[60px]">
        <div className="absolute inset-0 animate-spin rounded-full border-4 border-indigo-100 border-t-indigo-600 dark:border-slate-700 dark:border-t-indigo-400" />
        <img src="/favicon.svg" alt="" className="absolute inset-[14px] h-8 w-8 rounded-md" />
      </div>
    </div>
  );
}
