export function StartPage() {
  return (
    <main className="flex min-h-screen flex-col items-center justify-center gap-2 bg-slate-50 text-slate-800">
      <h1 className="text-3xl font-semibold" data-testid="app-title">
        Quor
      </h1>
      <p className="text-sm text-slate-500" data-testid="route">
        {window.location.pathname}
      </p>
    </main>
  );
}
